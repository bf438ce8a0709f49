// The top risks: a star for each one held, and the two lamps that turn points into stars.
#include "families/families.h"
#include "families/layout.h"
#include "studio/lettering.h"
#include "studio/ornaments.h"

namespace tirno::pictures {
namespace {

// Sets the stars on the board, the columns of the trigger lamp and the number of pictures, which
// is one more because none held is a picture too.
constexpr int most_top_risks = 3;

void stars(Canvas& canvas, int held) {
    for (int number = 1; number <= most_top_risks; ++number) {
        const Vec centre{middle + 36 * (number - 2), 467};
        const Shape pane = star(centre, 16.5, 5, 0.56);
        // With two held, stars 1 and 2 are lit and 3 is dark. The dark ones are painted as well,
        // so each picture shows the complete row.
        const Light light = lit_if(number <= held);
        lamp(canvas, pane, violet, light, 1.5);
        legend(canvas, headline(std::to_string(number), 10.5).at(centre), violet, light);
    }
}

// The lamp lists how many top risks the points beneath it are worth.
void trigger_lamp(Canvas& canvas, Light light) {
    // These coordinates are the picture's own, not the front's, because this lamp is added without
    // a place.
    constexpr Box pane{5, 3, 76, 47};
    const double centre = pane.centre().x;
    lamp(canvas, rounded(pane), violet, light, 1.8);
    legend(canvas, caption("AUSLÖSUNG", 11).at({centre, 15}), violet, light);
    for (int count = 1; count <= most_top_risks; ++count) {
        const double x = centre + 23.5 * (count - 2);
        // Gives 777, 888 and 999 for one, two and three top risks.
        legend(canvas, caption(std::to_string(666 + 111 * count), 10).at({x, 31}), violet, light);
        for (int i = 0; i < count; ++i) {
            // The shift by half the row's length centres the stars under their number: two stand
            // at -3.5 and 3.5, three at -7, 0 and 7.
            legend(canvas, star({x + 7 * i - 3.5 * (count - 1), 42}, 3.3), violet, light);
        }
    }
}

}  // namespace

void print_top_risk_board(Canvas& canvas) {
    const Shape shield = path(
        "M 247 424 L 353 424 C 353 429 356 432 361 432 L 361 496 C 361 516 322 514 300 526 "
        "C 278 514 239 516 239 496 L 239 432 C 244 432 247 429 247 424 Z");
    panel(canvas, shield, violet, 2.6);
    // The rays reach beyond the shield, so they are clipped to it.
    canvas.within(shield, [&] {
        canvas.fill(rays({middle, 467}, 90, 24), violet.body.faded(0.14));
    });
    metal(canvas, headline("TOP-RISIKO", 12.5).fitted(102).at({middle, 439}), 0.5);
    canvas.fill(caption("GEWINN RISKIEREN", 9.5).at({middle, 491}), cream);
    const Shape on = caption("AUF", caption_size);
    const Shape prize = headline("50 ULTRA", 10.5);
    const double gap = 3;
    // Two pieces in different finishes must read as one centred line, so the start comes from
    // their joint width. With widths of 20 and 60 the line is 83 long and starts at 258.5; as at()
    // takes centres, the pieces go to 268.5 and 311.5.
    const double start = middle - (on.bounds().width + gap + prize.bounds().width) / 2;
    canvas.fill(on.at({start + on.bounds().width / 2, 505.5}), cream);
    gild(canvas, prize.at({start + on.bounds().width + gap + prize.bounds().width / 2, 505.5}));
}

void add_top_risks(Library& library) {
    for (int held = 0; held <= most_top_risks; ++held) {
        library.add_in_place("top_risiko_" + std::to_string(held),
                             [held](Canvas& canvas) { stars(canvas, held); });
    }
    // Adds two pictures, the dark one under this name and the lit one with "_on" after it.
    library.add_lamp("display_ausloesung", trigger_lamp);
}

}  // namespace tirno::pictures
