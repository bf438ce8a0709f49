#include "platform/text.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace tirno {

namespace {

// Every whole double below 2^63 is exactly the integer that it converts to, and printing that
// costs a small part of the C library's float printing.
bool is_whole(double value) {
    return std::abs(value) < 0x1p63 && value == std::trunc(value);
}

std::string whole_text(double value) {
    char digits[20];
    return {digits, std::to_chars(digits, std::end(digits), static_cast<long long>(value)).ptr};
}

// The browser's library has neither to_chars nor from_chars for double, hence the C functions.
std::string float_text(double value) {
    constexpr int most_decimals = 345;  // enough for the smallest double
    char text[most_decimals + 8];
    for (int decimals = 0; decimals <= most_decimals; ++decimals) {
        std::snprintf(text, sizeof text, "%.*f", decimals, value);
        if (std::strtod(text, nullptr) == value) break;
    }
    return text;
}

std::string rounded_text(double held, double value) {
    constexpr int kept_digits = 15;
    char text[400];  // the widest double has 309 digits before its point
    const int whole_digits =
        std::snprintf(text, sizeof text, "%.0f", std::max(std::abs(held), std::abs(value)));
    std::snprintf(text, sizeof text, "%.*f", std::max(kept_digits - whole_digits, 0), value);
    std::string rounded = text;
    if (rounded.find('.') != rounded.npos) {
        rounded.erase(rounded.find_last_not_of('0') + 1);
        if (rounded.back() == '.') rounded.pop_back();
    }
    return rounded == "-0" ? "0" : rounded;
}

}  // namespace

std::string decimal_text(double value) {
    return is_whole(value) ? whole_text(value) : float_text(value);
}

// The rounding to fifteen digits only ever drops a fraction, and a whole difference has none.
std::string decimal_text_less(double held, double offset) {
    const double value = held - offset;
    if (is_whole(value)) return whole_text(value);
    if (offset == 0 || !std::isfinite(value)) return float_text(value);
    return rounded_text(held, value);
}

std::optional<double> parse_number(std::string_view text) {
    std::string_view magnitude = text;
    if (magnitude.starts_with('+') || magnitude.starts_with('-')) magnitude.remove_prefix(1);
    const auto names = [magnitude](std::string_view word) {
        return std::equal(magnitude.begin(), magnitude.end(), word.begin(), word.end(),
                          [](unsigned char a, char b) { return std::tolower(a) == b; });
    };
    const bool decimal = !text.empty() && text.find_first_not_of("0123456789+-.eE") == text.npos;
    if (!decimal && !names("inf") && !names("infinity") && !names("nan")) return std::nullopt;
    const std::string terminated(text);
    char* end = nullptr;
    const double value = std::strtod(terminated.c_str(), &end);
    if (*end != '\0') return std::nullopt;
    return value;
}

std::optional<double> parse_decimal(std::string_view text) {
    const std::optional<double> value = parse_number(text);
    if (!value || !std::isfinite(*value)) return std::nullopt;
    return value;
}

std::optional<int> parse_integer(std::string_view text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const std::from_chars_result result = std::from_chars(text.data(), end, value);
    if (result.ec != std::errc{} || result.ptr != end) return std::nullopt;
    return value;
}

std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (std::size_t end = text.find(separator); end != text.npos; end = text.find(separator)) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    pieces.push_back(text);
    return pieces;
}

}  // namespace tirno
