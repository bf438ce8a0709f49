// Colours, and the gradients that are stretched over a shape.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace tirno::pictures {

struct Colour {
    double red = 0;
    double green = 0;
    double blue = 0;
    double alpha = 1;

    constexpr Colour faded(double share) const { return {red, green, blue, alpha * share}; }
};

constexpr Colour rgb(std::uint32_t code) {
    return {(code >> 16 & 0xff) / 255.0, (code >> 8 & 0xff) / 255.0, (code & 0xff) / 255.0};
}

constexpr Colour mix(Colour from, Colour to, double share) {
    const auto between = [share](double a, double b) { return a + (b - a) * share; };
    return {between(from.red, to.red), between(from.green, to.green), between(from.blue, to.blue),
            between(from.alpha, to.alpha)};
}

// The share of white that the eye sees in an opaque colour.
inline double luminance(Colour colour) {
    const auto linear = [](double value) {
        return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.red) + 0.7152 * linear(colour.green) +
           0.0722 * linear(colour.blue);
}

// How far apart two luminances are to the eye: 1 for none, 21 for black against white.
inline double contrast(double one, double other) {
    return (std::max(one, other) + 0.05) / (std::min(one, other) + 0.05);
}

struct Stop {
    double at;
    Colour colour;
};

// Stops run from 0 to 1 over the bounds of whatever is filled; outward, from its centre to its
// corners.
struct Gradient {
    enum Direction { downward, rightward, outward };

    Direction direction;
    std::vector<Stop> stops;
};

inline Gradient downward(std::initializer_list<Stop> stops) {
    return {Gradient::downward, stops};
}
inline Gradient rightward(std::initializer_list<Stop> stops) {
    return {Gradient::rightward, stops};
}
inline Gradient outward(std::initializer_list<Stop> stops) {
    return {Gradient::outward, stops};
}

}  // namespace tirno::pictures
