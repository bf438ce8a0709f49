// What one picture is painted on. The canvas is as large as the whole front with a margin round
// it, and it knows the few strokes that every material is made of.
#pragma once

#include <cairo.h>

#include <functional>

#include "platform/owned.h"
#include "studio/paint.h"
#include "studio/plane.h"
#include "studio/shape.h"

namespace tirno::pictures {

class Canvas {
public:
    Canvas();

    void fill(const Shape& shape, Colour colour);
    void fill(const Shape& shape, const Gradient& gradient);
    void erase(const Shape& shape);

    // The shape out of focus: a glow, or in black a shadow.
    void haze(const Shape& shape, Colour colour, double softness);
    // A haze that creeps inward from the shape's edge, as if its rim stood over it.
    void hollow(const Shape& shape, Colour colour, double softness);
    // Rounds the shape's edges off: they catch the light or fall into shade.
    void relief(const Shape& shape, double bevel, Colour light, Colour shade);

    // Lets the painter reach only what lies inside the shape.
    void within(const Shape& shape, const std::function<void()>& painter);
    // Lays an image over what is painted, where the image lies inside the shape.
    void lay(const Image& image, const Shape& where);
    // Fills the box with what lies there on another canvas, as seen when it rushes downward.
    void smear(const Canvas& source, Box box, double softness);

    // All that was painted, trimmed to whole units, its colours multiplied by their alpha.
    Image image() const;

private:
    void touch(Rect area);
    void stencil(const Plane& cover, Colour colour);

    Owned<cairo_surface_t, cairo_surface_destroy> surface_;
    Owned<cairo_t, cairo_destroy> cairo_;
    Rect touched_;
};

}  // namespace tirno::pictures
