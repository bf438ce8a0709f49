// What the machine is made of: metal, coloured glass with a bulb behind it, and print.
#pragma once

#include "studio/canvas.h"
#include "studio/palette.h"

namespace tirno::pictures {

// How strongly a bulb burns, from 0 to 1.
using Light = double;
inline constexpr Light dark = 0;
inline constexpr Light dim = 0.1;
inline constexpr Light glowing = 0.45;
inline constexpr Light lit = 1;

constexpr Light lit_if(bool on) {
    return on ? lit : dark;
}

// The shadow that a shape of that height casts on what is behind it.
void shadow(Canvas& canvas, const Shape& shape, double height);

// Polished metal, raised from the ground and edged with a dark line.
void metal(Canvas& canvas, const Shape& shape, double bevel, const Hue& hue = gold);
// A gold wire along the shape's outline.
void rim(Canvas& canvas, const Shape& shape, double width);
// Small gold print.
void gild(Canvas& canvas, const Shape& shape);

// A sunken, gold-rimmed field of the printed glass.
void panel(Canvas& canvas, const Shape& shape, const Hue& hue, double rim_width = 2);

// A bulging pane of coloured glass.
void glass(Canvas& canvas, const Shape& shape, const Hue& hue, Light light);
// The light that spills from a lit pane.
void bloom(Canvas& canvas, const Shape& shape, const Hue& hue);
// A pane in its gold setting.
void lamp(Canvas& canvas, const Shape& shape, const Hue& hue, Light light, double rim_width = 2.2);
// A lamp whose light stays on its own gold setting, so that a dark face with that setting, laid
// over it, hides it whole.
void inset_lamp(Canvas& canvas, const Shape& shape, const Hue& hue, Light light,
                double rim_width = 2.2);
// The dark face of such a lamp: its setting without a shadow, for it lies over another face.
void face(Canvas& canvas, const Shape& shape, const Hue& hue, double rim_width = 2.2);
// Outlined lettering on a pane.
void legend(Canvas& canvas, const Shape& shape, const Hue& hue, Light light);

}  // namespace tirno::pictures
