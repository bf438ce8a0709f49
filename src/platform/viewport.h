// Fits the machine's picture to a screen, and finds a pointer's place in the picture.
#pragma once

#include <algorithm>
#include <cmath>

#include "assets/geometry.h"

namespace tirno {

// The pixels that the picture covers: all of them when stretched, else the largest centred area
// that has its proportions.
inline Rect fit_picture(int width, int height, bool stretched) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    if (stretched) return {0, 0, width, height};

    const int fitted_width = std::clamp(height * picture_width / picture_height, 1, width);
    const int fitted_height = std::clamp(width * picture_height / picture_width, 1, height);
    return {(width - fitted_width) / 2, (height - fitted_height) / 2, fitted_width, fitted_height};
}

inline Point to_picture(Rect viewport, double pixel_x, double pixel_y) {
    const double x = (pixel_x - viewport.x) * picture_width / viewport.width;
    const double y = (pixel_y - viewport.y) * picture_height / viewport.height;
    return {static_cast<int>(std::floor(x)), static_cast<int>(std::floor(y))};
}

}  // namespace tirno
