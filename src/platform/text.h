// Numbers as text and back, and text cut at a separator.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tirno {

// The shortest text that reads back as the value; no exponent, and no fraction for whole numbers.
std::string decimal_text(double value);

// The decimal text of held - offset to the fifteen significant digits that a double keeps in
// every case: the digits below them are the subtraction's rounding, which turns 1234.56 held as
// 5945.56 back into 1234.5599999999995. Without an offset it is the decimal text of held.
std::string decimal_text_less(double held, double offset);

// Both take the whole text or nothing: no spaces, no other base, no value beyond the type.
std::optional<double> parse_decimal(std::string_view text);
std::optional<int> parse_integer(std::string_view text);
// As `parse_decimal`, but a number beyond a double reads as infinite, and "inf", "infinity" and
// "nan", in any case and with a sign or not, as what they name.
std::optional<double> parse_number(std::string_view text);

// Every piece between the separators, the empty ones too.
std::vector<std::string_view> split(std::string_view text, char separator);

}  // namespace tirno
