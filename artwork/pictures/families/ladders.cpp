// The two risk ladders: their rungs, and the lamps, arrows and boards beside them.
#include <span>

#include "assets/rungs.h"
#include "families/families.h"
#include "families/layout.h"
#include "studio/lettering.h"
#include "studio/ornaments.h"

namespace tirno::pictures {
namespace {

struct Ladder {
    Side side;
    const RungValues& values;
    const char* hundred;  // the name of the top rung, which only draws give
    int crowns;           // that start its orange draw

    std::span<const int> cents() const { return std::span(values).first(coin_rungs); }
    int games(int rung) const { return values.at(rung) / 100; }
};

constexpr Ladder ladders[] = {{left, left_rungs, "r_100sl", 4}, {right, right_rungs, "r_100s", 3}};
constexpr int top_rung = std::tuple_size_v<RungValues> - 1;

// The panes, from the corners of their pictures.
constexpr Box coin_pane{1, 3, 60, 40};
constexpr Box games_pane{3, 3, 65, 41};
constexpr Box hundred_pane{8, 4, 77, 47};

// A lit rung's light spills past its setting, but only half the way to the next rung, so that a
// face can hide it whole without covering a neighbour.
constexpr double spill = 5;

Shape spill_room(Box pane, double beyond = 0) {
    return rounded(pane.inset(-spill - beyond), corner_radius + spill + beyond);
}

// Every rung, whatever it pays, is lit alike.
void rung(Canvas& canvas, const Shape& pane, Box room, const Hue& hue, Light light) {
    if (light == lit) {
        canvas.within(spill_room(room),
                      [&] { canvas.haze(pane.grown(2.6), hue.at(1.7).faded(0.95), 1.2); });
        inset_lamp(canvas, pane, hue, lit);
    } else {
        lamp(canvas, pane, hue, light);
    }
}

void coin_rung(Canvas& canvas, int cents, const Hue& hue, Light light) {
    rung(canvas, rounded(coin_pane, 2 * corner_radius), coin_pane, hue, light);
    legend(canvas, headline(amount(cents), 18).fitted(50).at(coin_pane.centre()), hue, light);
}

// A rung of ultra games has rays and its own word, so that it differs by more than its colour.
// The word is short enough to be read on a phone: the ladder's foot and the display say that
// these games are special games.
void games_print(Canvas& canvas, Box pane, int games, const Hue& hue, bool ultra, Light light) {
    const Vec centre = pane.centre();
    if (ultra) {
        canvas.within(rounded(pane), [&] {
            canvas.fill(rays(centre, pane.width, 16), hue.hot.faded(0.1 + 0.3 * light));
        });
    }
    const double word_row = pane.bottom() - 8.5;
    const double count_row = (pane.y + word_row - 4) / 2;
    legend(canvas, headline(std::to_string(games), pane.height - 23).at({centre.x, count_row}), hue,
           light);
    const Shape word = ultra
                           ? caption("ULTRA", caption_size) + star({20, 0}, 3.6).with_mirror_image()
                           : caption("SPIELE", caption_size);
    legend(canvas, word.at({centre.x, word_row}), hue, light);
}

// The yellow face is always there; a red or blue face lies over it with a setting of its own. The
// red light may burn under the blue face, so that face also carries the front and the yellow face
// as far as any light spills, and hides the red light whole.
void add_games_rung(Library& library, const std::string& name, Box pane, int games) {
    const auto yellow_face = [&](Canvas& canvas) {
        lamp(canvas, rounded(pane), yellow, dark);
        games_print(canvas, pane, games, yellow, false, dark);
    };
    library.add(name + "_gelb", yellow_face);
    for (const bool ultra : {false, true}) {
        const Hue& hue = ultra ? blue : red;
        const std::string coloured = name + (ultra ? "_blau" : "_rot");
        const Image front = ultra ? library.front_under(coloured) : Image{};
        library.add_lamp(coloured, [&](Canvas& canvas, Light light) {
            if (light == lit) {
                rung(canvas, rounded(pane), pane, hue, lit);
            } else {
                if (ultra) {
                    // A pixel beyond the light, for the light's own edge is soft.
                    const Shape ground = spill_room(pane, 1);
                    canvas.lay(front, ground);
                    canvas.within(ground, [&] { yellow_face(canvas); });
                }
                face(canvas, rounded(pane), hue);
            }
            games_print(canvas, pane, games, hue, ultra, light);
        });
    }
}

void start_lamp(Canvas& canvas, Light light) {
    constexpr Vec centre{11, 11};
    lamp(canvas, circle(centre, 12), green, light, 1.5);
    legend(canvas, caption("START", 9.5).fitted(21).at(centre), green, light);
}

// In ultra games a won risk may leap from the fourth rung to the sixth.
void leap_arrow(Canvas& canvas, const Side& side, Light light) {
    const Shape arrow = path(
        "M 36 481 C 10 470 6 432 18 406 L 12 403 L 29 390 L 31 411 L 25 409 "
        "C 17 432 20 460 36 473 Z");
    lamp(canvas, side(arrow), blue, light, 1.4);
}

// From the ninth rung the risk leads on to the ultra lamps.
void top_arrow(Canvas& canvas, const Side& side) {
    const Shape arrow = path(
        "M 109 217 C 128 220 143 217 150 207 L 143 203 L 163 192 L 165 215 L 158 211 "
        "C 148 228 127 230 109 227 Z");
    lamp(canvas, side(arrow), blue, glowing, 1.5);
}

// The board is narrow, so its word stands in syllables, one a line. It reaches up from its place
// into the room beside the display of special games.
void orange_board(Canvas& canvas, const Ladder& ladder, Light light) {
    const Box pane = ladder.side(Box{13, 104, 37, 89});
    const double x = pane.centre().x;
    lamp(canvas, plaque(pane, 4), amber, light, 1.5);
    legend(canvas, headline(std::to_string(ladder.crowns) + "×", 12).at({x, 116}), amber, light);
    crown(canvas, around({x, 137}, 28, 20));
    double row = 159;
    for (const char* syllable : {"AUS-", "SPIE-", "LUNG"}) {
        legend(canvas, caption(syllable, caption_size).at({x, row}), amber, light);
        row += 13;
    }
}

// The ladder's foot tells of the draw that its lowest win starts.
void foot_board(Canvas& canvas, const Ladder& ladder) {
    const Side& side = ladder.side;
    const Box board = side(Box{9, 719, 108, 35});
    filigree(canvas, side(scroll(50).turned(-90).at({21, 712})));
    panel(canvas, plaque(board, 4), side.hue, 1.4);
    gild(canvas, caption("AUSSPIELUNG BEI " + amount(ladder.cents()[0]), caption_size)
                     .fitted(board.width - 8)
                     .at(board.centre() + Vec{0, -7.5}));
    const std::string prize = "BIS " + std::to_string(ladder.games(coin_rungs)) + " SONDERSPIELE";
    canvas.fill(
        caption(prize, caption_size).fitted(board.width - 8).at(board.centre() + Vec{0, 7.5}),
        cream);
}

void add_ladder(Library& library, const Ladder& ladder) {
    const Side& side = ladder.side;
    for (const int cents : ladder.cents()) {
        library.add_lamp("r_" + std::to_string(cents), [&](Canvas& canvas, Light light) {
            coin_rung(canvas, cents, side.hue, light);
        });
    }
    for (int rung = coin_rungs; rung < top_rung; ++rung) {
        const int games = ladder.games(rung);
        add_games_rung(library, "r_" + std::to_string(games) + "s", games_pane, games);
    }
    add_games_rung(library, ladder.hundred, hundred_pane, ladder.games(top_rung));

    const std::string word = side.word;
    library.add_lamp_in_place(
        "pfeil_" + word, [&](Canvas& canvas, Light light) { leap_arrow(canvas, side, light); });
    library.add_in_place("pfeil_" + word + "_oben",
                         [&](Canvas& canvas) { top_arrow(canvas, side); });
    library.add_lamp_in_place(
        "tafel_" + word, [&](Canvas& canvas, Light light) { orange_board(canvas, ladder, light); });
    library.add_in_place("tafel_ausspielung_" + word,
                         [&](Canvas& canvas) { foot_board(canvas, ladder); });
}

}  // namespace

void print_ladder_rails(Canvas& canvas) {
    for (const Side& side : sides) {
        canvas.haze(side(rounded({38, 196, 66, 520})), black.faded(0.6), 4);
        for (const double x : {54, 85}) metal(canvas, side(rectangle({x, 220, 3, 470})), 0.9);
        metal(canvas, side(path("M 71 653 L 80 662 L 71 659 L 62 662 Z")), 0.6);
    }
}

void add_ladders(Library& library) {
    for (const Ladder& ladder : ladders) add_ladder(library, ladder);
    library.add_lamp("r_00",
                     [](Canvas& canvas, Light light) { coin_rung(canvas, 0, silver, light); });
    library.add_lamp("START", start_lamp);
}

}  // namespace tirno::pictures
