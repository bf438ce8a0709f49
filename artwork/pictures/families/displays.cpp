// The seven-segment displays: their digits, and their frames with the ghosts of the dark segments.
#include <algorithm>
#include <span>
#include <utility>

#include "assets/places.h"
#include "families/families.h"
#include "families/layout.h"
#include "studio/lettering.h"
#include "studio/ornaments.h"

namespace tirno::pictures {
namespace {

// Digits and frames are cut from the same shapes, so that they fit when one is laid on the other.
// digit_shape sets out a digit from the corner of its place: add_displays burns each one into a
// picture of its own, and display prints a faint 8 at the same offset in a frame. The places name
// their colour by a letter, through which style_of finds the hue and height. print_point_displays
// adds no picture but draws on the canvas it is given.
struct DigitStyle {
    char colour;
    Hue hue;
    double height;
};

// The small yellow digits are the cents. All digits stand on one line.
constexpr DigitStyle digit_styles[] = {{'r', red, 24}, {'g', green, 24}, {'y', yellow, 16}};
constexpr double baseline = 25;

constexpr Box credit_well{223, 13.5, 90, 29.5};

// The colour must be one of those in digit_styles, as the result of the search is dereferenced as
// it is.
const DigitStyle& style_of(char colour) {
    return *std::find_if(std::begin(digit_styles), std::end(digit_styles),
                         [colour](const DigitStyle& style) { return style.colour == colour; });
}

Shape digit_shape(int digit, const DigitStyle& style) {
    // The digit is centred on the point given here, so taking off half its height sets its foot on
    // the baseline: 24 units high it is centred at 13, 16 units high at 17, and both end at 25.
    return seven_segments(digit, style.height).scaled(0.88, 1).at({0, baseline - style.height / 2});
}

void burn(Canvas& canvas, const Shape& segments, const Hue& hue) {
    canvas.haze(segments.grown(0.6), hue.body.faded(0.9), 1.5);
    canvas.fill(segments.grown(0.25), hue.at(1.6));
    canvas.fill(segments, hue.at(2.4));
    canvas.hollow(segments, hue.bright.faded(0.6), 0.6);
}

// A comma is due where a digit of another colour follows a yellow one, so the places must list the
// cents first. For y, y, r, r it is drawn from the corner of the third place; the fourth gets
// none, as in_cents is false again. Places without yellow get no comma.
void display(Canvas& canvas, Box well, int row, std::span<const DigitPlace> places) {
    const Shape pane = rounded(well, 3);
    canvas.fill(pane, downward({{0, black}, {1, lacquer.deep}}));
    rim(canvas, pane, 1.2);
    bool in_cents = false;
    for (const DigitPlace& place : places) {
        const DigitStyle& style = style_of(place.colour);
        const Vec corner{1.0 * place.x, 1.0 * row};
        canvas.fill(digit_shape(8, style).at(corner), style.hue.body.faded(0.15));
        if (in_cents && place.colour != 'y') {
            const Shape comma = path("M 17 22.5 L 19.6 22.5 L 17.6 27.6 L 16 27.6 Z");
            burn(canvas, comma.at(corner), yellow);
        }
        in_cents = place.colour == 'y';
    }
}

void credit_frame(Canvas& canvas) {
    // The frame stands on the top edge of the picture, which cuts off only the dark edge of its
    // rail, and its caption is a little smaller than the others to fit between rail and digits.
    canvas.within(rectangle({209, 0, 118, 76}), [&canvas] {
        panel(canvas, rounded({219, 1, 98, 65}), midnight);
    });
    gild(canvas, caption("GUTHABEN", 9).scaled(1.1, 1).at({credit_well.centre().x, 7.45}));
    display(canvas, credit_well, credit_row, credit_digits);
}

void credit_glint(Canvas& canvas) {
    canvas.within(rounded(credit_well, 3), [&canvas] {
        // The path starts from the corners of credit_well in plain numbers, so it must be redrawn
        // if the well moves.
        canvas.fill(path("M 223 13.5 L 313 13.5 L 313 21.5 C 280 23.5 250 27.5 223 34.5 Z"),
                    downward({{0, white.faded(0.16)}, {1, white.faded(0.03)}}));
    });
}

void bank_frame(Canvas& canvas) {
    panel(canvas, rounded({322, 6, 254, 40}), midnight);
    gild(canvas, caption("SPIEL-", caption_size).at({339.5, 20}) +
                     caption("GELD", caption_size).at({339.5, 32.5}));
    display(canvas, {355, 10, 216, 32}, bank_row, bank_digits);
}

// The words beside the two lamps begin right of them.
void special_games_frame(Canvas& canvas) {
    panel(canvas, rounded({24, 50, 158, 49}), midnight);
    gild(canvas, caption("SONDERSPIELE", caption_size).scaled(1.1, 1).at({72, 58.3}));
    display(canvas, {29, 65.5, 86, 29.5}, special_games_row, special_games_digits);
    for (const auto& [word, row] : {std::pair{"NORMAL", 68.0}, {"ULTRA", 84.0}}) {
        const Shape words = caption(word, caption_size);
        // A caption is centred on its point, so half its width is added to make both words begin
        // at 137, however long they are. A word 40 units wide would be centred at 157.
        canvas.fill(words.at({137 + words.bounds().width / 2, row}), cream);
    }
}

void add_dot(Library& library, const std::string& name, const Hue& hue) {
    library.add_lamp(name, [&hue](Canvas& canvas, Light light) {
        lamp(canvas, circle({6, 6}, 5), hue, light, 1);
    });
}

}  // namespace

void print_point_displays(Canvas& canvas) {
    const auto points = [&canvas](const Side& side, int cents, std::span<const DigitPlace> places) {
        const Box frame = side(Box{155, 453, 76, 51});
        panel(canvas, rounded(frame), midnight);
        gild(canvas, caption("PUNKTE FÜR " + amount(cents), caption_size)
                         .fitted(frame.width - 6)
                         .at({frame.centre().x, 461.5}));
        display(canvas, side(Box{160, 470, 66, 30}), jackpot_row, places);
    };
    points(left, 190, left_jackpot_digits);
    points(right, 160, right_jackpot_digits);
}

void add_displays(Library& library) {
    for (const DigitStyle& style : digit_styles) {
        for (int digit = 0; digit <= 9; ++digit) {
            // The painter refers to the loop's own digit, so it must be run before this turn of
            // the loop ends.
            library.add(style.colour + std::to_string(digit), [&](Canvas& canvas) {
                burn(canvas, digit_shape(digit, style), style.hue);
            });
        }
    }
    library.add_in_place("display_muenzspeicher", credit_frame);
    library.add_in_place("display_muenzspeicher2", credit_glint);
    library.add_in_place("display_coins", bank_frame);
    library.add_in_place("display_sonderspiele", special_games_frame);
    add_dot(library, "punkt_red_s", red);
    // This one is blue, whatever its name says.
    add_dot(library, "punkt_red_u", blue);
}

}  // namespace tirno::pictures
