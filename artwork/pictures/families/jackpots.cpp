// The three jackpots. Each is a shrine with its prize above, a necklace of five level lamps, and
// below it the crowns that feed it, arranged as they stand on the reels.
#include "families/families.h"
#include "families/layout.h"
#include "studio/lettering.h"
#include "studio/ornaments.h"

namespace tirno::pictures {
namespace {

// The table of jackpots drives both the print on the front and the pictures laid over it. shrine
// paints a jackpot with everything dark, and add_jackpots makes six pictures for each, from level
// 0 to 5. Both go through levels, level_lamp and prize, which take their places from the table, so
// a lit lamp falls exactly on its dark copy.
constexpr int top_level = 5;
constexpr double half_width = 54;
constexpr double floor_row = 708;

struct Jackpot {
    const char* letter;
    double x;
    double top;
    const char* prize;
    const char* prize_detail;
    Hue prize_hue;
    Regalia middle_crown;
    bool needs_five_crowns;
};

constexpr Jackpot jackpots[] = {
    {"L", 177, 514, "3", "TOP-RISIKEN", violet, silver_crown, true},
    {"M", middle, 533, "GROSSE", "AUSSPIELUNG", amber, gold_crown, false},
    {"R", 423, 514, "100", "ULTRA-SPIELE", blue, gold_crown, true}};

void feeding_crowns(Canvas& canvas, const Jackpot& jackpot) {
    const Vec centre{jackpot.x, 680};
    const auto small_crown = [&](Vec offset) { crown(canvas, around(centre + offset, 25, 18)); };
    // Five crowns stand as four round a middle one. Otherwise there are three, raised a little to
    // make room for the caption below them.
    if (jackpot.needs_five_crowns) {
        for (const Vec offset : {Vec{-32, -10}, {-32, 11}, {32, -10}, {32, 11}})
            small_crown(offset);
        crown(canvas, around(centre, 33, 24), jackpot.middle_crown);
    } else {
        for (const Vec offset : {Vec{-32, -4}, {32, -4}}) small_crown(offset);
        crown(canvas, around(centre + Vec{0, -6}, 33, 24), jackpot.middle_crown);
        canvas.fill(caption("3 ODER 4 KRONEN", caption_size).at(centre + Vec{0, 16}), cream);
    }
}

// The prize lights up with the top level: the next crowns will pay it.
void prize(Canvas& canvas, const Jackpot& jackpot, Light light) {
    const Hue& hue = jackpot.prize_hue;
    // Both panes end at 612, so that the detail stands on one line in all shrines. The lower pane
    // gives smaller print: 56 * 0.8 - 17 is 27.8, but 38 * 0.8 - 17 is 13.4.
    const Box pane = jackpot.needs_five_crowns ? around({jackpot.x, 584}, 86, 56)
                                               : around({jackpot.x, 593}, 86, 38);
    lamp(canvas, plaque(pane), hue, light, 1.5);
    const Shape words = headline(jackpot.prize, pane.height * 0.8 - 17).fitted(70);
    legend(canvas, words.at(pane.centre() + Vec{0, -6}), hue, light);
    legend(canvas, caption(jackpot.prize_detail, caption_size).at({jackpot.x, pane.bottom() - 9.5}),
           hue, light);
}

void level_lamp(Canvas& canvas, const Jackpot& jackpot, int level, Light light) {
    const int step = level - 3;
    // The square makes the row hang like a chain: level 3 is lowest at 639, and levels 1 and 5
    // stand 39.2 to either side at 630.2.
    const Vec centre{jackpot.x + 19.6 * step, 639 - 2.2 * step * step};
    lamp(canvas, circle(centre, 8.4), yellow, light, 1.2);
    legend(canvas, headline(std::to_string(level), 9.5).at(centre), yellow, light);
}

// Level 0 is the dark necklace; the others lie over its copy in the shrine.
void levels(Canvas& canvas, const Jackpot& jackpot, int reached) {
    if (reached == top_level) prize(canvas, jackpot, lit);
    // Lit lamps add up, so the picture of level 3 holds lamps 1 to 3 and leaves 4 and 5 to the
    // shrine beneath. With none reached, all five are painted dark.
    for (int level = 1; level <= (reached > 0 ? reached : top_level); ++level) {
        level_lamp(canvas, jackpot, level, lit_if(reached > 0));
    }
}

void shrine(Canvas& canvas, const Jackpot& jackpot) {
    const Vec apex{jackpot.x, jackpot.top};
    // The tops differ but the floor is shared, so the height follows: 194 from 514, 175 from 533.
    const Box body{jackpot.x - half_width, jackpot.top, 2 * half_width, floor_row - jackpot.top};
    const Shape outline = archway(body);
    panel(canvas, outline, red, 3);
    canvas.within(archway(body.inset(2)), [&] {
        canvas.fill(rays({jackpot.x, 596}, 130, 32),
                    outward({{0, red.body.faded(0.5)}, {0.55, red.body.faded(0)}}));
    });
    // Thirteen bulbs, 15 degrees apart, span the half circle of the arch, whose radius is half the
    // body's width.
    for (int i = -6; i <= 6; ++i) {
        bulb(canvas, apex + Vec{0, half_width} + polar(half_width, 15 * i), 2.1);
    }
    metal(canvas, headline("JACKPOT", 11.5).bent(37).at(apex + Vec{0, 17}), 0.5);
    // The line parts the lamps, which end at 647.4, from the crowns, which begin at 661 or lower.
    metal(canvas, rectangle({body.x + 8, 657, body.width - 16, 0.8}), 0.3);
    prize(canvas, jackpot, dark);
    levels(canvas, jackpot, 0);
    feeding_crowns(canvas, jackpot);
}

}  // namespace

void print_jackpot_shrines(Canvas& canvas) {
    for (const Jackpot& jackpot : jackpots) shrine(canvas, jackpot);
}

void add_jackpots(Library& library) {
    for (const Jackpot& jackpot : jackpots) {
        for (int level = 0; level <= top_level; ++level) {
            // The painter refers to the loop's level, so it has to run before the loop moves on.
            library.add_in_place(
                std::string("jackpot_") + jackpot.letter + '_' + std::to_string(level),
                [&](Canvas& canvas) { levels(canvas, jackpot, level); });
        }
    }
}

}  // namespace tirno::pictures
