// The machine's jewellery, which recurs all over the front.
#pragma once

#include "studio/materials.h"

namespace tirno::pictures {

struct Regalia {
    Hue metal;
    Hue velvet;
};

inline constexpr Regalia gold_crown{gold, red};
// The silver crown counts as a crown, but it is no joker and feeds the left jackpot alone.
inline constexpr Regalia silver_crown{silver, green};

// A crown fills its box, and looks best half as wide again as it is high.
void crown(Canvas& canvas, Box box, const Regalia& regalia = gold_crown);
// Its outline alone, to be printed like a letter.
Shape crown_sign(Box box);

void jewel(Canvas& canvas, const Shape& shape, const Hue& hue);
// A small bulb that always burns.
void bulb(Canvas& canvas, Vec centre, double radius);
void sparkle(Canvas& canvas, Vec centre, double radius);

// These two grow rightward from the origin.
Shape laurel(double length);
Shape scroll(double length);

// Scrollwork and the like, cast in gold.
void filigree(Canvas& canvas, const Shape& shape);

}  // namespace tirno::pictures
