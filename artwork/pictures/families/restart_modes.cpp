// The three restart modes, which say when the left reel spins again by itself.
#include "families/families.h"
#include "families/layout.h"
#include "studio/lettering.h"
#include "studio/ornaments.h"

namespace tirno::pictures {
namespace {

// The reel restarts when it stops without that many crowns.
constexpr int crowns_wanted[] = {0, 2, 1};
// Modes count from 1, so mode n reads entry n - 1. A further entry would add a picture by itself,
// but mode_lamp() centres its row on mode 2, which suits three.
constexpr int mode_count = std::size(crowns_wanted);

Shape wording(int crowns) {
    if (crowns == 0) return caption("NIE", 12);
    Shape words = caption("OHNE", 11);
    // Measured before the loop, since the words grow with each crown added. Crowns 13.5 wide at
    // steps of 14.5 leave gaps of 1.
    const double after_word = words.bounds().right() + 2.5;
    for (int i = 0; i < crowns; ++i) words += crown_sign({after_word + 14.5 * i, -6, 13.5, 11.5});
    // The crowns stretch the shape to the right, so it is centred again before anyone places it.
    return words.at({-words.bounds().centre().x, 0});
}

void mode_lamp(Canvas& canvas, int mode, Light light) {
    // The lamps stand at x 235, 300 and 365; being 60 wide, they leave 5 between them.
    const Vec centre{middle + 65 * (mode - 2), 736.5};
    lamp(canvas, rounded(around(centre, 60, 23)), yellow, light, 1.3);
    legend(canvas, wording(crowns_wanted[mode - 1]).fitted(54).at(centre), yellow, light);
}

}  // namespace

void print_restart_board(Canvas& canvas) {
    panel(canvas, plaque({123, 719, 354, 35}, 4), blue, 1.4);
    const auto note = [&canvas](const Side& side, const char* first, const char* second) {
        // Only the anchor point is reflected, from x 164 to 436, so the words on the right still
        // read forwards.
        gild(canvas, caption(first, 10.5).at(side(Vec{164, 730})));
        canvas.fill(caption(second, 9.5).at(side(Vec{164, 744})), cream);
    };
    note(left, "NACHSTART", "LINKE WALZE");
    note(right, "AUTOMATIK", "WAHL MIT START");
    // The dark lamps belong to the board itself, which is why add_restart_modes() adds lit
    // pictures alone. Both use mode_lamp(), so they coincide.
    for (int mode = 1; mode <= mode_count; ++mode) mode_lamp(canvas, mode, dark);
}

void add_restart_modes(Library& library) {
    for (int mode = 1; mode <= mode_count; ++mode) {
        library.add_in_place("automatik_" + std::to_string(mode),
                             [mode](Canvas& canvas) { mode_lamp(canvas, mode, lit); });
    }
}

}  // namespace tirno::pictures
