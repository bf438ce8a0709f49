// A push button: a cap of coloured glass in a metal collar, which sinks while it is held.
#pragma once

#include "studio/materials.h"

namespace tirno::pictures {

struct Key {
    Box cap;
    Hue hue;
    Shape label;  // centred on the origin
    double travel = 4;
    Shape small_print = {};
};

// The frame of a button's picture in which it is held down.
inline constexpr int held_frame = 1;

void key_collar(Canvas& canvas, const Key& key);
void key_cap(Canvas& canvas, const Key& key, Light light, int frame);

// How well the small print stands out from the glass round it on the face of that light: the
// contrast of their luminances, from 1 for none to 21 for black on white.
double small_print_contrast(const Key& key, Light light);

}  // namespace tirno::pictures
