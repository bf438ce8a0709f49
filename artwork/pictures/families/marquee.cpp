// The marquee over the reels: the arch of the ultra lamps between its laurels, and the title.
#include "families/families.h"
#include "families/layout.h"
#include "studio/lettering.h"
#include "studio/ornaments.h"

namespace tirno::pictures {
namespace {

struct UltraLamp {
    // It is lettered on the lamp and also builds the symbol's name, so 25 gives "r_25u" and
    // "r_25u_on".
    int games;
    Vec centre;
};

// The centres mirror one another around x 300 and lie on the circle that arched() uses. At 39
// units from the middle a radius of 497 drops about 1.5 below 142.5, hence 144; at 116 units it
// drops about 13.5, hence 156. Move a lamp and both coordinates must change.
constexpr UltraLamp ultra_lamps[] = {
    {25, {184, 156}}, {50, {261, 144}}, {40, {339, 144}}, {20, {416, 156}}};

// Lays a shape along the circle on which the lamps stand.
Shape arched(const Shape& shape) {
    // Bending comes before placing, so callers give coordinates relative to the top of the arc,
    // with negative y above it.
    return shape.bent(497).at({middle, 142.5});
}

void laurels(Canvas& canvas) {
    const Shape branch = laurel(112).bent(420).mirrored().turned(9).at({176, 124});
    const Shape both = branch.with_mirror_image(middle);
    shadow(canvas, both, 1.6);
    // Grown by 0.8, the metal is left showing as a thin edge once the green is filled over it.
    metal(canvas, both.grown(0.8), 0.6);
    canvas.fill(both, mix(green.deep, green.body, 0.7));
    canvas.relief(both, 1.5, green.bright.faded(0.8), green.deep);
}

// Painted dim as part of the arch and lit as a picture of its own. Both come from the same
// coordinates, so the lit ribbon covers the dim one exactly.
void ribbon(Canvas& canvas, Light light) {
    const Shape band = arched(rounded({-98, -66, 196, 24}, 2));
    lamp(canvas, band, blue, light, 1.6);
    const Shape words = arched(headline("ULTRA-SONDERSPIELE", 12).fitted(180).at({0, -54}));
    shadow(canvas, words, 1);
    gild(canvas, words);
}

void arch(Canvas& canvas) {
    panel(canvas, arched(pill({-158, -41, 316, 82})), blue, 1.6);
    // The bulbs stand between neighbouring lamps, whose offsets from the middle are about 39 and
    // 116: halfway lies near 78, and 0 between the inner two.
    for (const double x : {-78, 0, 78}) {
        for (const double y : {-31, 31}) {
            // Only the position follows the arc: a tiny circle is bent and its centre read back,
            // so the bulb itself stays round.
            bulb(canvas, arched(circle({x, y}, 1)).bounds().centre(), 2.6);
        }
    }
    // The tails begin at 90 while the ribbon reaches 98, so the ribbon, painted after them, hides
    // their inner ends.
    const Shape tail = path("M 90 -57 L 119 -57 L 112 -47 L 119 -37 L 90 -37 Z");
    lamp(canvas, arched(tail.with_mirror_image()), blue, dark, 1.3);
    ribbon(canvas, dim);
}

void ultra_lamp(Canvas& canvas, const UltraLamp& ultra, Light light) {
    const Vec centre = ultra.centre;
    const Shape pane = circle(centre, 31);
    // The glow goes down first, or it would wash over the metal star.
    if (light == lit) bloom(canvas, pane.grown(3), blue);
    metal(canvas, star(centre, 38.5, 24, 0.87), 0.8, light == lit ? yellow : gold);
    // The clip is 2.5 wider than the pane, which leaves room for the lamp's edge but keeps it from
    // spreading over the star's points.
    canvas.within(circle(centre, 33.5), [&] { lamp(canvas, pane, blue, light); });
    canvas.fill(rays(centre, 30, 16), blue.hot.faded(0.07 + 0.3 * light));
    legend(canvas, headline(std::to_string(ultra.games), 25).at(centre + Vec{0, -2}), blue, light);
    legend(canvas, caption("ULTRA", caption_size).at(centre + Vec{0, 19}), blue, light);
    legend(canvas, star(centre + Vec{0, -22.5}, 4.2), blue, light);
}

// The layers go from broad to narrow: outline at 4.2, dark red at 3, coloured metal at 0.3.
// Painted in another order, the broader ones would bury the narrower. Only the last layer takes
// the hue, so the three titles share one outline.
void title(Canvas& canvas, const Hue& hue) {
    const Shape word = script("Tirno", 45).scaled(1.14, 1).at({middle, 217});

    shadow(canvas, word.grown(4), 2);
    metal(canvas, word.grown(4.2), 0.4);
    canvas.fill(word.grown(3), downward({{0, red.at(0.45)}, {1, mix(red.deep, black, 0.4)}}));
    metal(canvas, word.grown(0.3), 0.9, hue);
    sparkle(canvas, {250, 196}, 8);
    sparkle(canvas, {361, 211}, 6);
}

}  // namespace

void add_marquee(Library& library) {
    library.add_in_place("bg_green", laurels);
    library.add_in_place("bg_blue", arch);
    library.add_in_place("bg_blue_on", [](Canvas& canvas) { ribbon(canvas, lit); });
    for (const UltraLamp& ultra : ultra_lamps) {
        // The capture by reference is sound because the library runs the painter before this call
        // returns.
        library.add_lamp_in_place(
            "r_" + std::to_string(ultra.games) + "u",
            [&ultra](Canvas& canvas, Light light) { ultra_lamp(canvas, ultra, light); });
    }
    library.add_in_place("tirno_gelb", [](Canvas& canvas) { title(canvas, yellow); });
    library.add_in_place("tirno_rot", [](Canvas& canvas) { title(canvas, red); });
    library.add_in_place("tirno_blau", [](Canvas& canvas) { title(canvas, blue); });
}

}  // namespace tirno::pictures
