// The ornaments are drawn on a grid of about a hundred units and scaled from there.
#include "studio/ornaments.h"

namespace tirno::pictures {
namespace {

// The crown's grid is 100 wide and 72 high, with the origin at its centre.
Shape crown_into(Box box, const Shape& part) {
    // Scaling comes first, while the grid's origin is still at 0, 0; after the move it would
    // stretch the offset as well. A box of 150 by 72 stretches the grid by 1.5 across and leaves
    // its height alone.
    return part.scaled(box.width / 100, box.height / 72).at(box.centre());
}

Shape crown_points() {
    return path(
        "M -34 24 C -35 8 -40 -4 -45 -13 C -38 -4 -32 2 -27 2 C -22 1 -22 -10 -24 -21 "
        "C -19 -9 -15 -1 -11 -1 C -6 -2 -2 -14 0 -27 C 2 -14 6 -2 11 -1 C 15 -1 19 -9 24 -21 "
        "C 22 -10 22 1 27 2 C 32 2 38 -4 45 -13 C 40 -4 35 8 34 24 Z");
}

Shape crown_pearls() {
    // Only the two pearls on the right are mirrored. The middle one sits on the axis and joins
    // afterwards, or it would be there twice.
    return (circle({45, -15}, 5) + circle({24, -23}, 5)).with_mirror_image() + circle({0, -30}, 6);
}

Shape crown_band() {
    return path(
        "M -36 16 C -16 21 16 21 36 16 C 39 20 38 27 34 31 C 16 37.5 -16 37.5 -34 31 "
        "C -38 27 -39 20 -36 16 Z");
}

}  // namespace

void crown(Canvas& canvas, Box box, const Regalia& regalia) {
    const auto placed = [box](const Shape& part) { return crown_into(box, part); };
    // The bevel grows with the crown but keeps a floor of 0.25: a box 50 high gets 1.05.
    const double bevel = 0.25 + box.height * 0.016;

    const Shape cap = placed(path("M -34 14 C -48 -14 -22 -24 0 -20 C 22 -24 48 -14 34 14 Z"));
    canvas.fill(cap.grown(0.5), regalia.velvet.deep);
    canvas.fill(cap, regalia.velvet.body);
    canvas.relief(cap, 3 * bevel, regalia.velvet.bright, regalia.velvet.deep);
    // Clipped to the cap, the points' shadow falls on the velvet alone and not on the ground
    // around the crown. It has to come after the cap's fills and before the metal.
    canvas.within(cap, [&] { shadow(canvas, placed(crown_points()), bevel); });

    // The order matters: the band covers the foot of the points, and the pearls cover their tips.
    // Drawing the parts one by one gives each its own bevel and edge.
    for (const Shape& part : {crown_points(), crown_band(), crown_pearls()}) {
        metal(canvas, placed(part), bevel, regalia.metal);
    }
    jewel(canvas, placed(path("M 0 -3 L 5.5 6.5 L 0 16 L -5.5 6.5 Z")), regalia.velvet);
    jewel(canvas, placed(ellipse(around({0, 27.5}, 12, 9))), blue);
    for (const double side : {-1, 1}) {
        jewel(canvas, placed(circle({16 * side, 26.5}, 3.8)), regalia.velvet);
        jewel(canvas, placed(circle({29 * side, 24.3}, 3.2)), green);
        jewel(canvas, placed(circle({21 * side, 10}, 2.6)), silver);
    }
}

Shape crown_sign(Box box) {
    // In one flat colour the parts need gaps to be told apart. The points' foot moves from 24 up
    // to 20 and a plain bar starts at 26, which leaves 6 units between them.
    return crown_into(box,
                      crown_points().at({0, -4}) + crown_pearls() + rounded({-35, 26, 70, 10}, 3));
}

void jewel(Canvas& canvas, const Shape& shape, const Hue& hue) {
    const Box box = shape.bounds();
    // The setting shows as a dark edge that widens with the stone: 0.75 for a jewel 12 wide.
    canvas.fill(shape.grown(0.15 + box.width * 0.05), gold.deep);
    canvas.fill(shape,
                downward({{0, mix(hue.deep, hue.body, 0.5)}, {0.5, hue.body}, {1, hue.bright}}));
    // The glint sits above and to the left of the centre, at a distance taken from the box so that
    // it suits stones of any size.
    canvas.fill(circle(box.centre() - Vec{box.width * 0.13, box.height * 0.18}, box.width * 0.15),
                white.faded(0.9));
}

void bulb(Canvas& canvas, Vec centre, double radius) {
    const Shape globe = circle(centre, radius);
    canvas.fill(globe.grown(0.6), gold.deep);
    // The haze goes over the setting but under the globe, whose edge therefore stays crisp.
    canvas.haze(globe.grown(radius * 0.6), amber.at(2.2).faded(0.8), radius);
    canvas.fill(globe, outward({{0.2, white}, {0.5, amber.hot}, {0.8, amber.bright}}));
}

void sparkle(Canvas& canvas, Vec centre, double radius) {
    canvas.haze(circle(centre, radius * 0.3), white.faded(0.7), radius * 0.25);
    canvas.fill(star(centre, radius, 4, 0.13), white);
}

Shape laurel(double length) {
    const Shape leaf = path("M 0 0 C 5 -6 15 -6 23 0 C 15 5 5 5 0 0 Z");
    // The single leaf at the tip ends at 82 + 0.8 * 23, or about 100, which is what the final
    // scaling by length / 100 counts on.
    Shape branch = leaf.scaled(0.8).at({82, 0});
    for (int pair = 0; pair < 6; ++pair) {
        const Shape sized = leaf.scaled(1 - 0.05 * pair);
        // Each leaf turns about its stalk at the origin before it moves along the branch. The
        // pairs stand 15 apart and shrink from full size to 0.75.
        branch += (sized.turned(-38) + sized.turned(38)).at({15.0 * pair, 0});
    }
    return branch.scaled(length / 100);
}

Shape scroll(double length) {
    const Shape stems = path(
        "M 0 4 C 14 16 40 16 48 2 C 54 -10 42 -19 33 -14 C 26 -10 29 -1 36 -3 "
        "M 30 13 C 46 17 56 6 64 0 C 74 -7 84 -1 81 7 C 79 12 72 11 72 6 "
        "M 0 1 C 10 3 20 -2 21 -9 C 21 -15 13 -17 11 -11");
    const Shape leaves = path(
        "M 52 3 C 52 -8 58 -15 68 -16 C 66 -8 61 -3 52 3 Z "
        "M 78 -3 C 85 -9 93 -7 100 -1 C 92 1 86 1 78 -3 Z "
        "M 48 12 C 55 10 62 12 67 18 C 59 19 53 17 48 12 Z");
    // The buds cover the inner ends of the three stems.
    const Shape buds = circle({36.5, -5}, 3.2) + circle({73.5, 5}, 2.5) + circle({12.5, -10}, 2.4);
    // The stems get their width before the scaling, so it shrinks with the rest: at a length of 50
    // they are 2.3 wide at most.
    return (swelling(stems, 4.6) + leaves + buds).scaled(length / 100);
}

void filigree(Canvas& canvas, const Shape& shape) {
    shadow(canvas, shape, 1.2);
    metal(canvas, shape, 0.7);
}

}  // namespace tirno::pictures
