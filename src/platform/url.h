// The little that the machine needs to know about web addresses.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tirno {

// What stands between an address's "?" and its "#".
std::string_view query_of(std::string_view address);

// The decoded value of the first variable of that name in "a=1&b=2".
std::optional<std::string> url_variable(std::string_view variables, std::string_view name);

// Appends "name=value" to the address's query, with the value encoded.
void add_url_variable(std::string& address, std::string_view name, std::string_view value);

// Whether the text is a host name or IP address with an optional port, and nothing else.
bool is_host(std::string_view text);

}  // namespace tirno
