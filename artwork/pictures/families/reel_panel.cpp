// The panel over the reels: it rounds them into drums, frames them and marks the five win places.
#include "families/families.h"
#include "families/layout.h"
#include "studio/ornaments.h"

namespace tirno::pictures {
namespace {

// Given for the left reel only; reflection turns x 135 to 227 into 373 to 465. The two places meet
// at y 300, and their centres, 282 and 318, are where the win lines start.
constexpr Box side_places[] = {{135, 264, 92, 36}, {135, 300, 92, 36}};
constexpr Box middle_place{254, 279, 92, 43};

void drum(Canvas& canvas, Box window) {
    const Shape pane = rounded(window);
    const Colour shade = lacquer.deep;
    // The shade clears completely at 0.4 of the height, about 39 units down a window of 98, and
    // closes in towards both ends, a little more at the bottom. That makes a flat strip look like
    // a drum lit from above.
    canvas.fill(pane, downward({{0, shade.faded(0.9)},
                                {0.08, shade.faded(0.45)},
                                {0.2, shade.faded(0.1)},
                                {0.4, shade.faded(0)},
                                {0.6, shade.faded(0.02)},
                                {0.8, shade.faded(0.16)},
                                {0.92, shade.faded(0.5)},
                                {1, shade.faded(0.92)}}));
    canvas.hollow(pane, shade.faded(0.6), 2.5);
    // A faint band of reflected light, strongest about 21 units below the window's top.
    canvas.fill(rectangle({window.x, window.y + 15, window.width, 14}),
                downward({{0, white.faded(0)}, {0.4, white.faded(0.2)}, {1, white.faded(0)}}));
}

void win_place(Canvas& canvas, Box place) {
    // Just the outline is filled, so the symbol behind it stays visible.
    canvas.fill(rounded(place, 4).line(1), mix(red.body, red.deep, 0.25));
}

// Lines lead from the two win places of a side reel to the one in the middle.
void win_lines(Canvas& canvas, const Side& side) {
    filigree(canvas, side(path("M 231 282 C 243 282 238 300 250 300 "
                               "M 231 318 C 243 318 238 300 250 300"))
                         .line(1.8));
    for (const Box& place : side_places) {
        const double y = place.centre().y;
        // The whole shape is reflected, not just its position, so the arrows on both sides point
        // inwards.
        jewel(canvas, side(path("M -5 -5 L 5 0 L -5 5 Z").at({132, y})), red);
        bulb(canvas, side(Vec{231.5, y}), 2.3);
    }
    bulb(canvas, side(Vec{249.5, middle_place.centre().y}), 2.6);
}

void reel_panel(Canvas& canvas) {
    Shape bezels;
    for (const Box& window : reel_windows) {
        drum(canvas, window);
        // The corner radius grows by the same 2 units as the box, which keeps the bezel parallel
        // to the window's corners.
        bezels += rounded(window.inset(-2), corner_radius + 2);
    }
    for (const Side& side : sides) {
        for (const Box& place : side_places) win_place(canvas, side(place));
    }
    // This place lies on the axis, so it is painted once, outside the loop over the sides;
    // reflecting it would lay a second line over the first.
    win_place(canvas, middle_place);
    shadow(canvas, bezels.line(4), 1.5);
    rim(canvas, bezels, 5);
    // Lines, jewels and bulbs come last because they cross the rims.
    for (const Side& side : sides) win_lines(canvas, side);
}

}  // namespace

void add_reel_panel(Library& library) {
    library.add_in_place("walzenpanel", reel_panel);
}

}  // namespace tirno::pictures
