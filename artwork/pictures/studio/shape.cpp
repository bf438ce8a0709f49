// The making and reshaping of shapes. Every curve is cut into lines too short to be seen.
#include "studio/shape.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <sstream>
#include <stdexcept>
#include <string>

namespace tirno::pictures {
namespace {

constexpr double degree = std::numbers::pi / 180;
constexpr int lines_per_curve = 24;

Shape polygon(std::vector<Vec> points) {
    return {{{std::move(points)}}};
}

void add_arc(std::vector<Vec>& points, Vec centre, double radius, double from, double sweep) {
    // Both ends are included, so an arc adds 25 points. Angles are those of polar, and a negative
    // sweep runs anticlockwise.
    for (int i = 0; i <= lines_per_curve; ++i) {
        points.push_back(centre + polar(radius, from + sweep * i / lines_per_curve));
    }
}

void add_curve(std::vector<Vec>& points, Vec pull, Vec second_pull, Vec end) {
    // The curve starts at the last point already there, so the list must not be empty. The loop
    // begins at 1 because that point is not to be added again.
    const Vec start = points.back();
    for (int i = 1; i <= lines_per_curve; ++i) {
        const double t = 1.0 * i / lines_per_curve;
        const double s = 1 - t;
        points.push_back(start * (s * s * s) + pull * (3 * s * s * t) +
                         second_pull * (3 * s * t * t) + end * (t * t * t));
    }
}

// Clockwise from the top left.
std::vector<Vec> corners(Box box) {
    return {
        {box.x, box.y}, {box.right(), box.y}, {box.right(), box.bottom()}, {box.x, box.bottom()}};
}

// A straight edge can only bend where it has points.
Contour subdivided(const Contour& contour) {
    Contour fine{{}, contour.closed};
    const auto& points = contour.points;
    for (std::size_t i = 0; i < points.size(); ++i) {
        // The last point of an open contour has no edge after it. It gets a zero edge, which makes
        // one piece and keeps the point itself.
        const bool has_edge = contour.closed || i + 1 < points.size();
        const Vec edge = has_edge ? points[(i + 1) % points.size()] - points[i] : Vec{};
        // Pieces are shorter than 2 units: an edge of 10 is cut into 6. Its end point is left to
        // the next round, which starts there.
        const int pieces = 1 + static_cast<int>(std::hypot(edge.x, edge.y) / 2);
        for (int k = 0; k < pieces; ++k)
            fine.points.push_back(points[i] + edge * (1.0 * k / pieces));
    }
    return fine;
}

}  // namespace

Vec polar(double distance, double degrees) {
    // With y growing downward, straight up is negative y, and 90 degrees points right.
    return {distance * std::sin(degrees * degree), -distance * std::cos(degrees * degree)};
}

Box Shape::bounds() const {
    if (contours.empty()) return {};
    constexpr double far = std::numeric_limits<double>::max();
    Vec low{far, far};
    Vec high{-far, -far};
    for (const Contour& contour : contours) {
        for (const Vec point : contour.points) {
            low = {std::min(low.x, point.x), std::min(low.y, point.y)};
            high = {std::max(high.x, point.x), std::max(high.y, point.y)};
        }
    }
    // A line lies half on each side of its contour, so a pen of 4 widens the box by 2 all round.
    return Box{low.x, low.y, high.x - low.x, high.y - low.y}.inset(-pen / 2);
}

Shape Shape::warped(const std::function<Vec(Vec)>& warp) const {
    Shape result = *this;
    for (Contour& contour : result.contours) {
        // Only points are moved. The pen keeps its width, so scaling a shape does not thicken its
        // line.
        for (Vec& point : contour.points) point = warp(point);
    }
    return result;
}

Shape Shape::at(Vec offset) const {
    return warped([offset](Vec point) { return point + offset; });
}

Shape Shape::scaled(double across, double down) const {
    return warped([=](Vec point) { return Vec{point.x * across, point.y * down}; });
}

Shape Shape::turned(double degrees) const {
    // The x part is laid along the turned rightward axis. The y part is subtracted because polar
    // measures upward; at 0 degrees both come out unchanged.
    return warped(
        [=](Vec point) { return polar(point.x, degrees + 90) - polar(point.y, degrees); });
}

Shape Shape::mirrored(double axis) const {
    // Flipping about 0 and moving by twice the axis mirrors about the axis: with an axis of 10, x
    // = 3 goes to -3 and then to 17.
    Shape result = scaled(-1, 1).at({2 * axis, 0});
    // Contours that wind in opposite ways would cut holes into each other.
    for (Contour& contour : result.contours) {
        std::reverse(contour.points.begin(), contour.points.end());
    }
    return result;
}

Shape Shape::with_mirror_image(double axis) const {
    return *this + mirrored(axis);
}

Shape Shape::bent(double radius) const {
    Shape fine = *this;
    // Without the extra points, a long straight edge would cut across the circle as a chord.
    for (Contour& contour : fine.contours) contour = subdivided(contour);
    return fine.warped([radius](Vec point) {
        // The circle's centre is at 0, radius, so the origin stays put. x becomes arc length and
        // negative y lands farther out: with a radius of 100, the point 157.08, 0 turns 90 degrees
        // and lands near 100, 100.
        return Vec{0, radius} + polar(radius - point.y, point.x / radius / degree);
    });
}

Shape Shape::fitted(double width) const {
    // The factor is capped at 1, so narrow shapes are not stretched. The height stays as it is.
    return scaled(std::min(1.0, width / bounds().width), 1);
}

Shape& Shape::operator+=(const Shape& other) {
    // Only the contours are taken over; the pen and the filling remain those of the left-hand
    // shape.
    contours.insert(contours.end(), other.contours.begin(), other.contours.end());
    return *this;
}

Shape rectangle(Box box) {
    return polygon(corners(box));
}

Shape rounded(Box box, double radius) {
    std::vector<Vec> points;
    const auto centres = corners(box.inset(radius));
    // The quarter arcs follow each other clockwise, the first from left to up round the top left
    // centre, and the polygon's straight edges join them.
    for (int i = 0; i < 4; ++i) add_arc(points, centres[i], radius, 90 * i - 90, 90);
    return polygon(points);
}

Shape pill(Box box) {
    return rounded(box, std::min(box.width, box.height) / 2);
}

Shape plaque(Box box, double radius) {
    std::vector<Vec> points;
    const auto centres = corners(box);
    // Here the arcs are centred on the corners themselves and sweep backwards, the first from
    // below the corner to its right, which scoops it out.
    for (int i = 0; i < 4; ++i) add_arc(points, centres[i], radius, 90 * i + 180, -90);
    return polygon(points);
}

Shape archway(Box box) {
    const double radius = box.width / 2;
    // The outline starts along the foot, from right to left, and the arcs then lead over the top
    // back to the right. The box should be at least half as high as it is wide, or the arch
    // springs from below its foot.
    std::vector<Vec> points{{box.right(), box.bottom()}, {box.x, box.bottom()}};
    for (const double from : {-90, 0}) {
        add_arc(points, {box.x + radius, box.y + radius}, radius, from, 90);
    }
    return polygon(points);
}

Shape ellipse(Box box) {
    return pill(around({}, 1, 1)).scaled(box.width, box.height).at(box.centre());
}

Shape circle(Vec centre, double radius) {
    return ellipse(around(centre, 2 * radius, 2 * radius));
}

Shape star(Vec centre, double radius, int points, double waist) {
    std::vector<Vec> outline;
    for (int i = 0; i < points; ++i) {
        outline.push_back(centre + polar(radius, 360.0 * i / points));
        // The notches lie halfway between the tips: with 5 points, tips are 72 degrees apart and
        // the first notch is at 36.
        outline.push_back(centre + polar(radius * waist, 360.0 * (i + 0.5) / points));
    }
    return polygon(outline);
}

Shape rays(Vec centre, double radius, int count) {
    Shape result;
    for (int i = 0; i < count; ++i) {
        // Each wedge fills half of its share of the circle. With 12 rays that is 15 degrees of ray
        // and 15 of gap.
        result += polygon({centre, centre + polar(radius, 360.0 * (i - 0.25) / count),
                           centre + polar(radius, 360.0 * (i + 0.25) / count)});
    }
    return result;
}

Shape path(std::string_view commands) {
    std::istringstream in{std::string{commands}};
    const auto next_point = [&in] {
        Vec point;
        if (!(in >> point.x >> point.y)) throw std::logic_error("a broken path: " + in.str());
        return point;
    };

    Shape result;
    for (char command = 0; in >> command;) {
        // M opens a new contour, and its point is added below like that of L. The other commands
        // continue the latest contour, so a path must begin with M.
        if (command == 'M') result.contours.push_back({{}, false});
        Contour& contour = result.contours.back();
        if (command == 'Z') {
            contour.closed = true;
        } else if (command == 'C') {
            // The pulls are read into names first because C++ does not fix the order in which
            // arguments are evaluated.
            const Vec pull = next_point();
            const Vec second_pull = next_point();
            add_curve(contour.points, pull, second_pull, next_point());
        } else {
            contour.points.push_back(next_point());
        }
    }
    return result;
}

Shape swelling(const Shape& strokes, double width) {
    Shape result;
    for (const Contour& stroke : strokes.contours) {
        const auto& spine = stroke.points;
        const int last = static_cast<int>(spine.size()) - 1;
        std::vector<Vec> outline(2 * spine.size());
        for (int i = 0; i <= last; ++i) {
            // The direction comes from the neighbours on both sides; at the ends the point itself
            // stands in for the missing one.
            const Vec along = spine[std::min(i + 1, last)] - spine[std::max(i - 1, 0)];
            // The half width swells from 0.12 of the width at the ends to 0.5 in the middle. A
            // stroke needs at least two points, as last is a divisor.
            const double half = width * (0.12 + 0.38 * std::sin(std::numbers::pi * i / last));
            const Vec aside = Vec{along.y, -along.x} * (half / std::hypot(along.x, along.y));
            outline[i] = spine[i] + aside;
            // The second side is stored backwards, so the outline runs out along one side and
            // returns along the other: with 3 points, indices 0, 1, 2 pair with 5, 4, 3.
            outline[2 * last + 1 - i] = spine[i] - aside;
        }
        result += polygon(outline);
    }
    return result;
}

}  // namespace tirno::pictures
