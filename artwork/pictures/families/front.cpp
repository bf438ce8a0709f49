// The front panel: the printed glass between its lacquered head and the desk of the buttons.
#include <cmath>

#include "families/families.h"
#include "families/layout.h"
#include "studio/lettering.h"
#include "studio/ornaments.h"

namespace tirno::pictures {
namespace {

// Paints the whole front as one picture, "bg", from back to front. The sky comes first, then the
// cabinet that frames it, then the margins and boards, and then the unchanging parts that other
// families print on the same canvas. The windows of the reels are cut out at the very end. The
// areas below share their edges, and most ornaments are set in coordinates of the whole picture,
// so moving a board means looking at its neighbours too.
constexpr Box whole{0, 0, picture_width, picture_height};
constexpr Box head{0, 0, picture_width, 48};
constexpr Box desk{0, 761, picture_width, picture_height - 761};
// Derived from its neighbours, so that no gap can open between them: it runs from 48 to 761.
constexpr Box pane{0, head.bottom(), picture_width, desk.y - head.bottom()};

// The rays all spring from behind the reels.
constexpr Vec sun{middle, 290};

void night_sky(Canvas& canvas) {
    canvas.fill(rectangle(pane),
                outward({{0, midnight.body}, {0.6, midnight.body}, {1, midnight.deep}}));
    // The colour has faded to nothing at 0.7 of the way out, so the ellipse shows no edge.
    const auto backlight = [&canvas](Box box, Colour colour) {
        canvas.fill(ellipse(box),
                    outward({{0, colour}, {0.35, colour.faded(0.5)}, {0.7, colour.faded(0)}}));
    };
    backlight(around({middle, 200}, 620, 420), midnight.bright);
    backlight(around({middle, 218}, 300, 110), blue.at(1.4).faded(0.6));
    backlight(around({middle, 450}, 520, 380), midnight.bright.faded(0.8));
    backlight(around({middle, 700}, 560, 220), midnight.bright.faded(0.6));
    canvas.fill(rays(sun, 620, 60),
                outward({{0, blue.bright.faded(0.24)}, {0.62, blue.body.faded(0.05)}}));

    // The golden angle strews the stars evenly, and without a pattern that the eye could find.
    for (int i = 0; i < 420; ++i) {
        // The distance grows with the root of i, so that each star gets an equal share of the
        // area: star 100 lies 270 units from the sun and star 400 lies 540. Growing evenly, the
        // stars would crowd round the middle.
        const Vec place = sun + polar(27 * std::sqrt(i), 137.508 * i);
        canvas.fill(star(place, 1.2 + i % 4 * 0.6, 4, 0.3), midnight.hot.faded(0.3 + i % 3 * 0.2));
    }
}

void woodwork(Canvas& canvas, Box box) {
    shadow(canvas, rectangle(box), 4);
    canvas.fill(rectangle(box),
                downward({{0, lacquer.bright}, {0.3, lacquer.body}, {1, lacquer.deep}}));
    for (int i = 0; i < box.height / 2.5; ++i) {
        const Shape grain = path("M 0 0 C 150 -4 260 5 380 1 C 460 -2 540 -1 600 2");
        const Shape line = grain.scaled(1, std::sin(i * 0.45)).at({0, box.y + 3 + i * 2.4});
        canvas.fill(line.line(0.4 + i % 3 * 0.3), lacquer.deep.faded(0.35));
    }
}

void cabinet(Canvas& canvas) {
    canvas.hollow(rectangle(pane), black.faded(0.7), 7);
    woodwork(canvas, head);
    woodwork(canvas, desk);
    // The strips come after the wood because they cover its joints with the pane: this one lies
    // from 47 to 49 over the edge at 48.
    metal(canvas, rectangle({0, head.bottom() - 1, picture_width, 2}), 0.6);
    metal(canvas, rectangle({0, desk.y - 2, picture_width, 4.5}), 1.2);
    rim(canvas, rounded(whole.inset(2)), 3);
    filigree(canvas, scroll(42).with_mirror_image().at({172, 25}));
    jewel(canvas, star({172, 26}, 6, 4, 0.6), red);
}

void margin(Canvas& canvas, const Side& side) {
    double y = 524;
    for (const char letter : std::string("RISIKO")) {
        // Only the letter's place goes through side, so the letter itself is never mirrored. The
        // scrolls below go through it as whole shapes.
        gild(canvas, headline({letter}, 11).at(side(Vec{21, y})));
        y += 17;
    }
    filigree(canvas, side(scroll(34).turned(90).at({21, 621})));
    filigree(canvas, side(scroll(52).turned(90).at({20, 200})));
    filigree(canvas, side(scroll(30).turned(-90).at({21, 513})));
}

void stake_board(Canvas& canvas) {
    constexpr Box board{432, 54, 144, 44};
    panel(canvas, plaque(board), blue);
    gild(canvas, caption("EINSATZ", 12).at(board.centre() + Vec{-37, -6}));
    canvas.fill(caption("JE SPIEL", caption_size).at(board.centre() + Vec{-37, 9.5}), midnight.hot);
    metal(canvas, headline(amount(20), 21).at(board.centre() + Vec{27, -1}), 0.8);
}

// Under the reels stand the two rules that they cannot show by themselves, each on three lines.
void rules(Canvas& canvas) {
    const auto rule = [&canvas](const Side& side, const char* field, const char* first,
                                const char* second) {
        const Box board = side(Box{151, 355, 96, 43});
        const double x = board.centre().x;
        panel(canvas, plaque(board, 4), blue, 1.2);
        // This line is shrunk to the board if need be. The two below are not, so their words must
        // be short enough by themselves.
        gild(canvas, caption(field, caption_size).fitted(board.width - 8).at({x, 364}));
        canvas.fill(caption(first, caption_size).at({x, 377}), cream);
        canvas.fill(caption(second, caption_size).at({x, 390}), cream);
    };
    rule(left, "GOLDKRONE MITTE", "JOKER FÜR", "JEDEN WERT");
    rule(right, "GOLDFELD MITTE", "2,00 IM", "SONDERSPIEL");
}

void crest(Canvas& canvas) {
    constexpr Box box = around({middle, 393}, 88, 62);
    canvas.haze(ellipse(box), blue.bright.faded(0.55), 9);
    shadow(canvas, crown_sign(box), 2.5);
    crown(canvas, box);
    // The sparkles have fixed places and do not follow the box.
    sparkle(canvas, {277.5, 372}, 7);
    sparkle(canvas, {329, 409}, 5);
}

void front(Canvas& canvas) {
    canvas.within(rectangle(whole), [&canvas] {
        canvas.fill(rectangle(whole), black);
        canvas.within(rounded(whole.inset(2)), [&canvas] { night_sky(canvas); });
        // The rays and backlights reach beyond the pane, so the cabinet must come after the sky to
        // cover them at head and desk.
        cabinet(canvas);
    });
    for (const Side& side : sides) margin(canvas, side);
    stake_board(canvas);
    rules(canvas);
    // Here the scroll is moved first and mirrored about the middle of the picture; on the head it
    // is mirrored about its own origin and then moved.
    filigree(canvas, scroll(54).at({middle + 80, 224}).with_mirror_image(middle));
    print_ladder_rails(canvas);
    print_top_risk_board(canvas);
    print_point_displays(canvas);
    print_jackpot_shrines(canvas);
    print_restart_board(canvas);
    crest(canvas);
    // This must stay last, as anything painted later could fill the windows again.
    for (const Box& window : reel_windows) canvas.erase(rounded(window));
}

}  // namespace

void add_front(Library& library) {
    library.add_in_place("bg", front);
}

}  // namespace tirno::pictures
