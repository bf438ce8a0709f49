// Shapes are plain values made of polygons, in picture units. They are built once, then moved,
// mirrored, bent and joined, and handed to the canvas.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

namespace tirno::pictures {

struct Vec {
    double x = 0;
    double y = 0;

    friend constexpr Vec operator+(Vec a, Vec b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec operator-(Vec a, Vec b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec operator*(Vec a, double factor) { return {a.x * factor, a.y * factor}; }
};

// The point at that distance from the origin, in degrees clockwise from straight up.
Vec polar(double distance, double degrees);

struct Box {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    constexpr double right() const { return x + width; }
    constexpr double bottom() const { return y + height; }
    constexpr Vec centre() const { return {x + width / 2, y + height / 2}; }
    constexpr Box inset(double by) const {
        return {x + by, y + by, width - 2 * by, height - 2 * by};
    }
};

constexpr Box around(Vec centre, double width, double height) {
    return {centre.x - width / 2, centre.y - height / 2, width, height};
}

struct Contour {
    std::vector<Vec> points;
    bool closed = true;
};

struct Shape {
    std::vector<Contour> contours;
    double pen = 0;  // the width of a line drawn along the contours
    bool filled = true;

    Box bounds() const;

    Shape warped(const std::function<Vec(Vec)>& warp) const;
    Shape at(Vec offset) const;
    Shape scaled(double factor) const { return scaled(factor, factor); }
    Shape scaled(double across, double down) const;
    Shape turned(double degrees) const;
    Shape mirrored(double axis = 0) const;
    Shape with_mirror_image(double axis = 0) const;
    // Lays the line y = 0 along the top of a circle.
    Shape bent(double radius) const;
    // Squeezes a shape that stands on x = 0, if it is wider than that.
    Shape fitted(double width) const;

    Shape line(double width) const { return {contours, width, false}; }
    Shape grown(double by) const { return {contours, pen + 2 * by, filled}; }

    Shape& operator+=(const Shape& other);
    friend Shape operator+(Shape a, const Shape& b) { return a += b; }
};

inline constexpr double corner_radius = 7;

Shape rectangle(Box box);
Shape rounded(Box box, double radius = corner_radius);
Shape pill(Box box);
// A box with its corners scooped out.
Shape plaque(Box box, double radius = corner_radius);
// A box with a half circle for its top.
Shape archway(Box box);
Shape ellipse(Box box);
Shape circle(Vec centre, double radius);
Shape star(Vec centre, double radius, int points = 5, double waist = 0.46);
Shape rays(Vec centre, double radius, int count);

// A path in SVG's notation, with the commands M, L, C and Z and spaces between all its parts.
Shape path(std::string_view commands);
// The strokes of a broad nib along open contours: thin at both ends, that wide in between.
Shape swelling(const Shape& strokes, double width);

}  // namespace tirno::pictures
