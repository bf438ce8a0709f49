// The bonus bars: beside each ladder, a row of arrows that point at the rung of each level.
#include "families/families.h"
#include "families/layout.h"
#include "studio/lettering.h"
#include "studio/ornaments.h"

namespace tirno::pictures {
namespace {

// The height of each level's rung. Play never comes down to level 1, so the bar begins at 2.
constexpr double level_rows[] = {577, 527, 477, 427, 375};
constexpr int lowest_level = 2;
constexpr int highest_level = 5;

void arrow(Canvas& canvas, const Side& side, int level, const Hue& hue, Light light) {
    const Vec tip{107, level_rows[level - 1]};
    const Shape pane = path("M 0 0 L 11 -11 L 21 -11 L 21 11 L 11 11 Z").at(tip);
    lamp(canvas, side(pane), hue, light, 1.4);
    legend(canvas, side(star(tip + Vec{13, 0}, 5.8)), hue, light);
}

void dark_arrows(Canvas& canvas, const Side& side) {
    for (int level = lowest_level; level <= highest_level; ++level) {
        arrow(canvas, side, level, side.hue, dark);
    }
}

void bar(Canvas& canvas, const Side& side) {
    metal(canvas, side(rectangle({119, 375, 3.5, 152})), 1);
    panel(canvas, side(pill({131, 400, 17, 102})), side.hue, 1.4);
    double y = 415;
    for (const char letter : std::string("BONUS")) {
        gild(canvas, headline({letter}, 10.5).at(side(Vec{139.5, y})));
        y += 18;
    }
    dark_arrows(canvas, side);
}

}  // namespace

void add_bonus_bars(Library& library) {
    for (const Side& side : sides) {
        library.add_in_place(std::string("balken_") + side.word,
                             [&](Canvas& canvas) { bar(canvas, side); });

        const std::string stem = std::string("bonusstufe_") + side.letter + '_';
        library.add_in_place(stem + '0', [&](Canvas& canvas) { dark_arrows(canvas, side); });
        for (int level = 1; level <= highest_level; ++level) {
            const std::string name = stem + std::to_string(level);
            library.add_in_place(
                name, [&](Canvas& canvas) { arrow(canvas, side, level, side.hue, lit); });
            // While a level is being drawn, the light that runs is white.
            library.add_in_place(name + 'w',
                                 [&](Canvas& canvas) { arrow(canvas, side, level, opal, lit); });
        }
    }
}

}  // namespace tirno::pictures
