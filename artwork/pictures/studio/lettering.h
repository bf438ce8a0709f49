// Words as shapes, in the machine's five faces. A size is the height of the capitals.
#pragma once

#include <string>

#include "studio/shape.h"

namespace tirno::pictures {

// These three are centred on the origin.
Shape headline(const std::string& text, double size);
Shape caption(const std::string& text, double size);
Shape script(const std::string& text, double size);

// These two begin at x = 0, so that the characters of a fixed pitch line up; the capitals are
// centred on y = 0.
Shape seven_segments(int digit, double size);
Shape typewritten(char32_t character, double pitch);

// The capitals of a caption that says what a lamp, a display or a field does. On the narrowest
// phone a unit is two thirds of a pixel, and smaller print is no longer read at a glance.
inline constexpr double caption_size = 10;

// "1,90" for 190.
std::string amount(int cents);

}  // namespace tirno::pictures
