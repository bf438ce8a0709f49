// Each material as a few strokes of the canvas.
#include "studio/materials.h"

#include <algorithm>

namespace tirno::pictures {
namespace {

double breadth_of(const Shape& shape) {
    const Box box = shape.bounds();
    return std::min(box.width, box.height);
}

// The room's reflection in the upper half of a bulging pane.
void gloss(Canvas& canvas, const Shape& shape) {
    const Box box = shape.bounds();
    const Box reflection{box.x - box.width * 0.45, box.y - box.height * 0.5, box.width * 1.7,
                         box.height * 0.96};
    canvas.within(shape, [&] {
        canvas.fill(ellipse(reflection),
                    downward({{0.5, white.faded(0.22)}, {1, white.faded(0.03)}}));
    });
}

}  // namespace

void shadow(Canvas& canvas, const Shape& shape, double height) {
    canvas.haze(shape.grown(height / 3).at({height * 0.3, height * 0.7}), black.faded(0.75),
                height);
}

void metal(Canvas& canvas, const Shape& shape, double bevel, const Hue& hue) {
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
    canvas.hollow(shape, black.faded(0.7), 3);
    rim(canvas, shape, rim_width);
}

void glass(Canvas& canvas, const Shape& shape, const Hue& hue, Light light) {
    const auto tone = [&](double when_dark, Colour when_lit) {
        return mix(mix(hue.deep, hue.body, when_dark), when_lit, light);
    };
    const double breadth = breadth_of(shape);
    canvas.fill(shape, outward({{0.08, tone(0.42, hue.hot)},
                                {0.52, tone(0.22, hue.bright)},
                                {0.95, tone(0, hue.body)}}));
    canvas.hollow(shape, mix(black, hue.body, light).faded(0.6), breadth * 0.06);
    gloss(canvas, shape);
    // Glass gathers the light on the edge that lies away from it.
    canvas.relief(shape, breadth * 0.035, white.faded(0.28), hue.bright.faded(0.45));
}

void bloom(Canvas& canvas, const Shape& shape, const Hue& hue) {
    const double reach = std::min(2 + breadth_of(shape) * 0.09, 6.0);
    canvas.haze(shape.grown(reach * 0.7), mix(hue.body, hue.bright, 0.5).faded(0.8), reach);
    canvas.haze(shape.grown(1), mix(hue.bright, hue.hot, 0.6).faded(0.85), 1.3);
}

void lamp(Canvas& canvas, const Shape& shape, const Hue& hue, Light light, double rim_width) {
    if (light == lit) {
        bloom(canvas, shape, hue);
    } else {
        shadow(canvas, shape.grown(rim_width), 1.6);
        rim(canvas, shape, 2 * rim_width);
        canvas.fill(shape.grown(0.5), gold.deep);
    }
    glass(canvas, shape, hue, light);
}

void legend(Canvas& canvas, const Shape& shape, const Hue& hue, Light light) {
    const double outline = std::clamp(shape.bounds().height * 0.07, 0.7, 1.7);
    const Colour edge = mix(hue.deep, mix(hue.deep, hue.body, 0.22), light);
    const Colour unlit = mix(mix(hue.bright, hue.hot, 0.45), hue.deep, 0.24);
    canvas.fill(shape.grown(outline).at({outline * 0.25, outline * 0.6}), edge);
    canvas.fill(shape.grown(outline), edge);
    canvas.fill(shape, downward({{0.2, mix(unlit, white, light)},
                                 {1, mix(mix(unlit, hue.deep, 0.22), hue.hot, light)}}));
}

}  // namespace tirno::pictures
