// The cap is seen from a little below: its front flank shows as much as it can still travel.
#include "studio/key.h"

namespace tirno::pictures {

void key_collar(Canvas& canvas, const Key& key) {
    const double gap = key.travel * 0.6;
    const Shape collar = rounded(key.cap.inset(-gap), corner_radius + gap);
    shadow(canvas, collar, key.travel * 0.4);
    canvas.fill(collar, black);
    rim(canvas, collar, gap);
}

void key_cap(Canvas& canvas, const Key& key, Light light, int frame) {
    const Hue& hue = key.hue;
    const Box cap = key.cap;
    const double sunk = frame == held_frame ? key.travel * 0.85 : 0;
    const Shape flank = rounded({cap.x, cap.y + sunk, cap.width, cap.height - sunk});
    const Box top{cap.x, cap.y + sunk, cap.width, cap.height - key.travel};

    if (light == lit) bloom(canvas, flank, hue);
    canvas.fill(flank, mix(hue.deep, hue.body, 0.18 + 0.5 * light));
    canvas.hollow(flank, hue.deep.faded(0.7), 1);
    glass(canvas, rounded(top), hue, light);
    canvas.relief(rounded(top), key.travel * 0.35, white.faded(0.55), hue.deep.faded(0.35));
    const Shape dish = rounded(top.inset(key.travel), corner_radius - key.travel / 2);
    canvas.relief(dish, 0.6, hue.deep.faded(0.45), hue.hot.faded(0.35));
    legend(canvas, key.label.at(top.centre()), hue, light + (lit - light) * 0.55);
    if (!key.small_print.contours.empty()) {
        canvas.fill(key.small_print.at(top.centre()), light == lit ? hue.deep : hue.at(2.5));
    }
    if (frame == held_frame) canvas.hollow(flank, black.faded(0.55), key.travel);
}

}  // namespace tirno::pictures
