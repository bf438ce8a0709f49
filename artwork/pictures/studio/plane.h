// Pixels: whole images, and single channels of them to compute with.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "assets/geometry.h"

namespace tirno::pictures {

// Baked pixels to a picture unit.
inline constexpr int scale = 2;

// Red, green, blue and alpha.
using Pixel = std::array<std::uint8_t, 4>;
inline constexpr int alpha_channel = 3;

// A value for every pixel of an area, which need not begin at the origin.
template <typename Value>
struct Grid {
    explicit Grid(Rect where = {}) : area(where), values(where.width * where.height) {}

    Value& at(int x, int y) { return values[(y - area.y) * area.width + x - area.x]; }
    const Value& at(int x, int y) const { return values[(y - area.y) * area.width + x - area.x]; }

    Rect area;
    std::vector<Value> values;
};

using Image = Grid<Pixel>;
using Plane = Grid<float>;

template <typename Visit>
void for_each_pixel(Rect area, Visit visit) {
    for (int y = area.y; y < area.y + area.height; ++y) {
        for (int x = area.x; x < area.x + area.width; ++x) visit(x, y);
    }
}

constexpr Rect widened(Rect area, int by) {
    return {area.x - by, area.y - by, area.width + 2 * by, area.height + 2 * by};
}

// One channel of an image, with an empty margin round it.
Plane channel_of(const Image& image, int channel, int margin);

// How many pixels a blur of that standard deviation reaches.
int blur_reach(double sigma);
Plane blurred_down(const Plane& plane, double sigma);
Plane blurred(const Plane& plane, double sigma);

}  // namespace tirno::pictures
