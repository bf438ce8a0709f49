// A picture in memory. Its colours are premultiplied by alpha, so that they can be averaged
// without dark fringes.
#pragma once

#include <array>
#include <cstdint>
#include <memory_resource>
#include <vector>

namespace tirno::desktop {

// Blue, green, red and alpha, in that order in memory.
using Pixel = std::array<std::uint8_t, 4>;

inline constexpr int alpha = 3;

struct Bitmap {
    Bitmap(int columns, int rows,
           std::pmr::memory_resource* memory = std::pmr::get_default_resource())
        : width(columns), height(rows), pixels(columns * rows, memory) {}

    Pixel* row(int y) { return pixels.data() + y * width; }
    const Pixel* row(int y) const { return pixels.data() + y * width; }

    int width;
    int height;
    std::pmr::vector<Pixel> pixels;
};

}  // namespace tirno::desktop
