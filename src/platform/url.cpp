/*
 * Takes queries out of web addresses, looks up and appends their variables, and checks host names.
 * The view from query_of points into the caller's text; url_variable splits it before decoding, so
 * an encoded "&" stays inside its value. What add_url_variable escapes, decode restores byte for
 * byte.
 */
#include "platform/url.h"

#include <algorithm>
#include <charconv>

#include "platform/text.h"

namespace tirno {
namespace {

bool is_name_character(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_';
}

// A "%" without two hexadecimal digits behind it stands for itself.
std::string decode(std::string_view text) {
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char* digits = text.data() + i + 1;
        unsigned byte = 0;
        // Both digits must lie inside the text: "%41" becomes "A", while "%4g" and a closing "%4"
        // stay as written.
        if (text[i] == '%' && i + 2 < text.size() &&
            std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2) {
            plain += static_cast<char>(byte);
            i += 2;
        } else {
            plain += text[i] == '+' ? ' ' : text[i];
        }
    }
    return plain;
}

bool is_host_name(std::string_view text) {
    if (text.starts_with('[') && text.ends_with(']')) {
        // Without the size test "[]" would pass, as its closing bracket is the first character
        // outside the set.
        return text.size() > 2 &&
               text.find_first_not_of("0123456789abcdefABCDEF:.", 1) == text.size() - 1;
    }
    return !text.empty() && !text.starts_with('.') &&
           std::all_of(text.begin(), text.end(), is_name_character);
}

}  // namespace

std::string_view query_of(std::string_view address) {
    // The fragment goes first, so that the "?" in "a#b?c" starts no query.
    address = address.substr(0, address.find('#'));
    const std::size_t mark = address.find('?');
    return mark == address.npos ? std::string_view{} : address.substr(mark + 1);
}

std::optional<std::string> url_variable(std::string_view variables, std::string_view name) {
    for (const std::string_view variable : split(variables, '&')) {
        const std::size_t sign = variable.find('=');
        if (decode(variable.substr(0, sign)) != name) continue;
        // A variable without "=" counts as present but empty; nullopt means that no name matched.
        return sign == variable.npos ? std::string{} : decode(variable.substr(sign + 1));
    }
    return std::nullopt;
}

void add_url_variable(std::string& address, std::string_view name, std::string_view value) {
    constexpr std::string_view hex = "0123456789ABCDEF";
    address += address.find('?') == address.npos ? '?' : '&';
    address += name;
    address += '=';
    for (const char c : value) {
        // A negative char would index outside `hex`. As unsigned, 0xC3 is 195: 195 / 16 = 12 and
        // 195 % 16 = 3 give "%C3".
        const auto byte = static_cast<unsigned char>(c);
        if (is_name_character(c)) {
            address += c;
        } else {
            address += {'%', hex[byte / 16], hex[byte % 16]};
        }
    }
}

bool is_host(std::string_view text) {
    // Tried whole first, because the colons in "[::1]" introduce no port.
    if (is_host_name(text)) return true;
    const std::size_t colon = text.rfind(':');
    if (colon == text.npos) return false;
    // A port that does not parse becomes 0 and fails the range test.
    const int port = parse_integer(text.substr(colon + 1)).value_or(0);
    return port >= 1 && port <= 65535 && is_host_name(text.substr(0, colon));
}

}  // namespace tirno
