// What several families must agree on: the two sides of the front and the reel windows.
#pragma once

#include <string>

#include "assets/geometry.h"
#include "studio/palette.h"
#include "studio/shape.h"

namespace tirno::pictures {

inline constexpr double middle = picture_width / 2.0;

// Whatever has a twin is drawn once, for the left side, and reflected for the right.
struct Side {
    const char* word;    // in the names of symbols
    const char* letter;  // likewise
    Hue hue;             // of its coin rungs, its bonus bar and its values on the reels
    bool reflected;

    Shape operator()(const Shape& shape) const {
        return reflected ? shape.mirrored(middle) : shape;
    }
    Vec operator()(Vec point) const {
        return {reflected ? 2 * middle - point.x : point.x, point.y};
    }
    Box operator()(Box box) const { return around((*this)(box.centre()), box.width, box.height); }
};

inline constexpr Side left{"links", "L", amber, false};
inline constexpr Side right{"rechts", "R", green, true};
inline constexpr Side sides[] = {left, right};

inline constexpr Box reel_windows[] = {{133, 251, 96, 98}, {252, 251, 96, 98}, {371, 251, 96, 98}};

}  // namespace tirno::pictures
