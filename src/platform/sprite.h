// One entry of the list that a host draws, from the bottom up, on a black ground.
#pragma once

#include <cstdint>

namespace tirno {

inline constexpr int opaque = 255;

struct Sprite {
    std::int32_t image;  // its number in the picture library
    std::int32_t x;
    std::int32_t y;
    std::int32_t opacity = opaque;

    friend bool operator==(const Sprite&, const Sprite&) = default;
};

}  // namespace tirno
