// Each material as a few strokes of the canvas.
#include "studio/materials.h"

#include <algorithm>
#include <cmath>

namespace tirno::pictures {
namespace {

double breadth_of(const Shape& shape) {
    const Box box = shape.bounds();
    return std::min(box.width, box.height);
}

// The room's reflection in the upper half of a bulging pane.
void gloss(Canvas& canvas, const Shape& shape) {
    const Box box = shape.bounds();
    // The ellipse runs from 0.5 heights above the box to 0.46 below its top, so its curved lower
    // edge ends just short of the middle. The gradient's stop at 0.5 lies near the pane's top
    // edge, and from there the white fades downward.
    const Box reflection{box.x - box.width * 0.45, box.y - box.height * 0.5, box.width * 1.7,
                         box.height * 0.96};
    canvas.within(shape, [&] {
        canvas.fill(ellipse(reflection),
                    downward({{0.5, white.faded(0.19)}, {1, white.faded(0.03)}}));
    });
}

}  // namespace

void shadow(Canvas& canvas, const Shape& shape, double height) {
    // A height of 3 grows the shape by 1, moves it 0.9 right and 2.1 down, away from the light,
    // and blurs it by 3.
    canvas.haze(shape.grown(height / 3).at({height * 0.3, height * 0.7}), black.faded(0.75),
                height);
}

void metal(Canvas& canvas, const Shape& shape, double bevel, const Hue& hue) {
    // The slightly larger dark shape goes first and remains visible as a thin outline round the
    // metal.
    canvas.fill(shape.grown(0.55), hue.deep);
    canvas.fill(shape, downward({{0, mix(hue.bright, hue.hot, 0.7)},
                                 {0.38, hue.bright},
                                 {0.58, mix(hue.body, hue.bright, 0.2)},
                                 {0.82, hue.bright},
                                 {1, mix(hue.body, hue.bright, 0.4)}}));
    canvas.relief(shape, bevel, hue.hot, mix(hue.deep, hue.body, 0.25).faded(0.9));
}

void rim(Canvas& canvas, const Shape& shape, double width) {
    metal(canvas, shape.line(width), width * 0.3);
}

void gild(Canvas& canvas, const Shape& shape) {
    canvas.fill(shape.grown(0.5).at({0.2, 0.5}), midnight.deep);
    canvas.fill(shape, downward({{0, gold.hot}, {1, gold.bright}}));
}

void panel(Canvas& canvas, const Shape& shape, const Hue& hue, double rim_width) {
    shadow(canvas, shape, 2.5);
    canvas.fill(shape, outward({{0, mix(hue.deep, hue.body, 0.4)}, {1, hue.deep}}));
    // The rim comes after this, so that it covers the outer edge of the darkening.
    canvas.hollow(shape, black.faded(0.7), 3);
    rim(canvas, shape, rim_width);
}

void glass(Canvas& canvas, const Shape& shape, const Hue& hue, Light light) {
    // The light serves as a weight between the two tones: halfway between 0 and 1, the centre gets
    // hue.at(1.72) from 0.44 and 3.
    const auto tone = [&](double when_dark, double when_lit) {
        return hue.at(std::lerp(when_dark, when_lit, light));
    };
    const double breadth = breadth_of(shape);
    canvas.fill(shape, outward({{0.14, tone(0.44, 3)}, {0.56, tone(0.22, 2)}, {0.9, tone(0, 1)}}));
    canvas.hollow(shape, mix(black, hue.body, light).faded(0.7), breadth * 0.06);
    gloss(canvas, shape);
    // Glass gathers the light on the edge that lies away from it.
    canvas.relief(shape, breadth * 0.035, white.faded(0.28), hue.bright.faded(0.45));
}

void bloom(Canvas& canvas, const Shape& shape, const Hue& hue) {
    // A breadth of 20 gives a reach of 2.8. From about 33 on it stays at 3.6, so that large panes
    // don't flood their surroundings.
    const double reach = std::min(1.6 + breadth_of(shape) * 0.06, 3.6);
    canvas.haze(shape.grown(reach * 1.25), hue.at(1.7).faded(0.9), reach);
}

void lamp(Canvas& canvas, const Shape& shape, const Hue& hue, Light light, double rim_width) {
    if (light == lit) {
        // The glow goes underneath, so the bright setting and the glass hide all but what spills
        // past them.
        bloom(canvas, shape, hue);
        canvas.fill(shape.grown(rim_width), downward({{0, white}, {1, gold.at(2.5)}}));
        canvas.fill(shape.grown(0.5), hue.at(0.7));
    } else {
        shadow(canvas, shape.grown(rim_width), rim_width * 0.6);
        metal(canvas, shape.grown(rim_width), rim_width * 0.25);
        canvas.fill(shape.grown(0.3), gold.deep);
    }
    glass(canvas, shape, hue, light);
}

void inset_lamp(Canvas& canvas, const Shape& shape, const Hue& hue, Light light, double rim_width) {
    // Only the fully lit state differs from lamp; any other value of light takes the same path as
    // there.
    if (light != lit) {
        lamp(canvas, shape, hue, light, rim_width);
        return;
    }
    const Shape setting = shape.grown(rim_width);
    canvas.fill(setting, downward({{0, white}, {1, gold.at(2.5)}}));
    // Here the glow comes after the setting and is clipped to it: it tints the setting, but
    // nothing shines on the surroundings.
    canvas.within(setting, [&] { bloom(canvas, shape, hue); });
    canvas.fill(shape.grown(0.5), hue.at(0.7));
    glass(canvas, shape, hue, lit);
}

void face(Canvas& canvas, const Shape& shape, const Hue& hue, double rim_width) {
    // Like an unlit lamp, but without the shadow, so it appears to lie level with what surrounds
    // it.
    metal(canvas, shape.grown(rim_width), rim_width * 0.25);
    canvas.fill(shape.grown(0.3), gold.deep);
    glass(canvas, shape, hue, dark);
}

void legend(Canvas& canvas, const Shape& shape, const Hue& hue, Light light) {
    // Six hundredths of the height, within limits: a height of 10 gives 0.7 instead of 0.6, 20
    // gives 1.2, and 30 gives 1.5 instead of 1.8.
    const double outline = std::clamp(shape.bounds().height * 0.06, 0.7, 1.5);
    const Colour edge = hue.at(0.25 * light);
    const Colour unlit = mix(hue.at(2.35), hue.deep, 0.25);
    // The edge is painted twice, first moved down and a little to the right, which makes it
    // heavier on the side away from the light. The light may be a fraction here, as key_cap passes
    // one to brighten the legend of a dark key.
    canvas.fill(shape.grown(outline).at({outline * 0.25, outline * 0.6}), edge);
    canvas.fill(shape.grown(outline), edge);
    canvas.fill(shape, downward({{0.2, mix(unlit, white, light)},
                                 {1, mix(mix(unlit, hue.deep, 0.22), hue.hot, light)}}));
}

}  // namespace tirno::pictures
