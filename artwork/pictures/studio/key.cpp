// The cap is seen from a little below: its front flank shows as much as it can still travel.
#include "studio/key.h"

#include <cmath>
#include <stdexcept>

namespace tirno::pictures {
namespace {

// The small print lies where the glass has the tone between its centre and its edge, and takes
// whichever ink stands out more from that.
Colour ink_of(const Hue& hue, Light light) {
    const double ground = luminance(hue.at(std::lerp(0.22, 2.0, light)));
    const Colour pale = hue.at(2.5);
    const Colour deep = hue.deep;
    return contrast(luminance(pale), ground) > contrast(luminance(deep), ground) ? pale : deep;
}

double luminance_of(const Pixel& pixel) {
    return luminance({pixel[0] / 255.0, pixel[1] / 255.0, pixel[2] / 255.0});
}

}  // namespace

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
        canvas.fill(key.small_print.at(top.centre()), ink_of(hue, light));
    }
    if (frame == held_frame) canvas.hollow(flank, black.faded(0.55), key.travel);
}

double small_print_contrast(const Key& key, Light light) {
    Key bare = key;
    bare.small_print = {};
    Canvas printed;
    Canvas plain;
    key_cap(printed, key, light, 0);
    key_cap(plain, bare, light, 0);
    const Image with = printed.image();
    const Image without = plain.image();
    const auto same_area = [](Rect a, Rect b) {
        return a.corner() == b.corner() && a.width == b.width && a.height == b.height;
    };
    if (!same_area(with.area, without.area))
        throw std::logic_error("the small print reaches past its cap");

    // The print is every pixel that it changed, and its ground is what those pixels were before.
    double print = 0;
    double ground = 0;
    int pixels = 0;
    for_each_pixel(with.area, [&](int x, int y) {
        if (with.at(x, y) == without.at(x, y)) return;
        print += luminance_of(with.at(x, y));
        ground += luminance_of(without.at(x, y));
        ++pixels;
    });
    if (pixels == 0) throw std::logic_error("the key has no small print");
    return contrast(print / pixels, ground / pixels);
}

}  // namespace tirno::pictures
