// The reels: their symbols, each on its own piece of paper, and the blurred strips that spin.
#include <array>

#include "assets/places.h"
#include "families/families.h"
#include "families/layout.h"
#include "studio/lettering.h"
#include "studio/ornaments.h"

namespace tirno::pictures {
namespace {

using Motif = std::function<void(Canvas&, Vec centre)>;
using Strip = std::array<Motif, 3>;

// A symbol's piece of paper, and where on it the motif stands.
struct Slip {
    Box paper;
    Vec centre;
};

// The rows of a side reel lie between 31 and 43 units apart. These slips are just tall enough to
// close the widest gap, and their motifs just low enough to stay clear of the closest neighbour.
constexpr Slip value_slip{{-10, -1, 99, 41}, {39.5, 19}};
constexpr Slip crown_slip{{-10, 0.5, 99, 43.5}, {39.5, 21}};
constexpr Slip middle_slip{{-8, 0, 98, 45}, {41, 21.5}};

struct Value {
    int cents;
    Hue hue;
};

constexpr Value values[] = {{10, right.hue}, {20, left.hue}, {30, right.hue},  {40, left.hue},
                            {70, right.hue}, {90, left.hue}, {160, right.hue}, {190, left.hue}};

// Of the values only this one stands on a gold field.
constexpr int golden_value = 20;

// The comma is tucked in, or the next slip would cut its tail off.
Shape figures(int cents) {
    constexpr double lowest = 12.3;
    Shape result;
    for (const Contour& contour : headline(amount(cents), 21).fitted(72).contours) {
        const Shape part{{contour}};
        const Box box = part.bounds();
        const Vec tail{box.centre().x, box.bottom()};
        result += tail.y > lowest ? part.at(tail * -1).scaled(0.75).at({tail.x, lowest}) : part;
    }
    return result;
}

Motif numerals(const Value& value) {
    return [value](Canvas& canvas, Vec centre) {
        const Hue& hue = value.hue;
        const Shape placed = figures(value.cents).at(centre + Vec{0, -0.5});
        canvas.fill(placed.grown(1.3), hue.deep);
        canvas.fill(
            placed,
            downward({{0, hue.bright}, {0.55, hue.body}, {1, mix(hue.body, hue.deep, 0.2)}}));
        canvas.relief(placed, 0.6, hue.hot.faded(0.9), hue.deep.faded(0.4));
    };
}

void side_crown(Canvas& canvas, Vec centre) {
    const Shape sprigs = laurel(24).turned(-38).at({19, 11}).with_mirror_image().at(centre);
    canvas.fill(sprigs, gold.body);
    crown(canvas, around(centre, 47, 28));
}

// A crown in the middle also wins a little by itself.
Motif middle_crown(const Regalia& regalia, const Value& win) {
    return [=](Canvas& canvas, Vec centre) {
        const Box box = around(centre + Vec{-16, 0}, 47, 33);
        // Gold on gold needs a dark edge.
        canvas.haze(crown_sign(box).grown(1.6), gold.deep.faded(0.85), 0.9);
        crown(canvas, box, regalia);
        const Vec medal = centre + Vec{26, 0};
        lamp(canvas, circle(medal, 14.5), win.hue, glowing, 0.9);
        legend(canvas, caption(amount(win.cents), 12).fitted(23).at(medal), win.hue, lit);
    };
}

Motif instant_win(const Value& win) {
    return [win](Canvas& canvas, Vec centre) {
        lamp(canvas, plaque(around(centre, 70, 31), 5), win.hue, glowing, 0.9);
        legend(canvas, caption("GEWINN", 9.5).scaled(1.2, 1).at(centre + Vec{0, -8}), win.hue, lit);
        legend(canvas, headline(amount(win.cents), 13).at(centre + Vec{0, 6}), win.hue, lit);
    };
}

// The arrow of a bonus bar, pointing to its side.
Motif bonus(const Side& side) {
    return [side](Canvas& canvas, Vec centre) {
        const auto placed = [&](const Shape& shape) {
            return (side.reflected ? shape.mirrored() : shape).at(centre);
        };
        lamp(canvas, placed(path("M -41 0 L -26 -14 L 39 -14 L 39 14 L -26 14 Z")), side.hue, 0.5,
             0.9);
        legend(canvas, placed(star({-27, 0}, 6)), side.hue, lit);
        const Vec aside{side.reflected ? -9.0 : 9.0, 0};
        legend(canvas, headline("BONUS", 13).fitted(54).at(centre + aside), side.hue, lit);
    };
}

Motif on_gold(const Motif& motif) {
    return [motif](Canvas& canvas, Vec centre) {
        const Shape field = rounded(around(centre, 90, 38), 4);
        canvas.fill(field, outward({{0, gold.hot}, {0.6, yellow.bright}, {1, yellow.body}}));
        canvas.within(field, [&] { canvas.fill(rays(centre, 60, 24), gold.body.faded(0.25)); });
        canvas.fill(field.line(1), gold.body);
        motif(canvas, centre);
    };
}

void add_symbol(Library& library, const std::string& name, const Slip& slip, const Motif& motif) {
    library.add_lamp(name, [&](Canvas& canvas, Light light) {
        const Shape sheet = rectangle(slip.paper);
        canvas.fill(sheet, rightward({{0, cream}, {0.3, paper}, {0.7, paper}, {1, cream}}));
        canvas.within(sheet, [&] { motif(canvas, slip.centre); });
        if (light == dark) canvas.fill(sheet, gold.at(0.3).faded(0.36));
    });
}

// Three motifs go round in one run of the frames. A frame thus moves them by less than half their
// distance, which is what makes the eye see them run down and not up.
void add_strip(Library& library, const std::string& name, int reel, const Strip& motifs,
               int head_start) {
    constexpr double pitch = 46;
    constexpr double blur = 6.5;
    const Box window = reel_windows[reel].inset(-1);
    const Point place = spinning_reel_places[reel];
    const Box strip{window.x - place.x, window.y - place.y, window.width, window.height};

    library.add_frames(name, [&](Canvas& canvas, int frame) {
        Canvas still;
        still.fill(rectangle(strip.inset(-4 * blur)), cream);
        const double run =
            pitch * motifs.size() * ((frame + head_start) % spin_frames) / spin_frames;
        for (int row = -3; row < 3; ++row) {
            const double y = strip.y + pitch * row + run;
            if (y > -pitch && y < strip.bottom() + pitch) {
                motifs[(row + 3) % 3](still, {strip.centre().x, y});
            }
        }
        canvas.smear(still, strip, blur);
    });
}

}  // namespace

void add_reels(Library& library) {
    for (const Value& value : values) {
        const std::string name = "w_" + std::to_string(value.cents);
        const Motif motif = numerals(value);
        add_symbol(library, name, value_slip, motif);
        add_symbol(library, name + "_m", middle_slip,
                   value.cents == golden_value ? on_gold(motif) : motif);
    }
    add_symbol(library, "w_krone", crown_slip, side_crown);

    const Value& ten = values[0];
    const Value& twenty = values[1];
    const std::pair<std::string, Motif> winners[] = {{"krone", middle_crown(gold_crown, twenty)},
                                                     {"fr", middle_crown(silver_crown, ten)},
                                                     {"1010", instant_win(twenty)},
                                                     {"10g", instant_win(ten)},
                                                     {"1010bonus", bonus(left)},
                                                     {"10bonus", bonus(right)}};
    for (const auto& [name, motif] : winners) {
        add_symbol(library, "w_" + name + "_m", middle_slip, on_gold(motif));
    }

    const Strip side_strip{side_crown, numerals(ten), numerals(twenty)};
    add_strip(library, "bg_links", 0, side_strip, 0);
    add_strip(library, "bg_mitte", 1, {numerals(ten), on_gold(side_crown), numerals(twenty)}, 2);
    add_strip(library, "bg_rechts", 2, side_strip, 3);
}

}  // namespace tirno::pictures
