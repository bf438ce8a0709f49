#include "platform/stage.h"

#include <algorithm>

#include "assets/controls.h"

namespace tirno {
namespace {

constexpr int closed_lift = 36;

// A layer that opens drops into place as it fades in: quickly at first, then settling.
void apply_openness(double openness, std::span<Sprite> sprites) {
    const double away = (1 - openness) * (1 - openness);
    for (Sprite& sprite : sprites) {
        sprite.y -= static_cast<int>(closed_lift * away);
        sprite.opacity -= static_cast<int>(opaque * away);
    }
}

// One side of an area: widened to `touch_size` about its middle, and within 0 to `limit`.
void widen(int& start, int& length, int limit) {
    if (length >= touch_size) return;
    start = std::clamp(start - (touch_size - length) / 2, 0, limit - touch_size);
    length = touch_size;
}

bool takes_taps(const Layer& layer, const Control* control) {
    return std::find(layer.controls.begin(), layer.controls.end(), control) != layer.controls.end();
}

}  // namespace

Rect reach(Rect area) {
    widen(area.x, area.width, picture_width);
    widen(area.y, area.height, picture_height);
    return area;
}

void Stage::add(const Layer& layer) {
    remove(layer);
    layers_.push_back(&layer);
}

void Stage::remove(const Layer& layer) {
    std::erase(layers_, &layer);
    std::erase_if(holds_, [&layer](const Hold& hold) { return hold.layer == &layer; });
}

void Stage::draw(std::vector<Sprite>& sprites) const {
    for (const Layer* layer : layers_) {
        const std::size_t first = sprites.size();
        for (const DisplayObject* picture : layer->pictures) {
            if (!picture->shown) continue;
            sprites.push_back(
                {picture->symbol.image(picture->frame), picture->place.x, picture->place.y});
        }
        for (const TextField* text : layer->texts) text->draw(sprites);
        if (layer->openness < 1) apply_openness(layer->openness, std::span(sprites).subspan(first));
    }
}

void Stage::press(int pointer, Point at) {
    cancel(pointer);
    Hold topmost{pointer, nullptr, nullptr};
    for (const Layer* layer : layers_) {
        for (Control* control : layer->controls) {
            if (reach(control->area).contains(at)) topmost = {pointer, layer, control};
        }
    }
    if (topmost.control == nullptr) return;

    holds_.push_back(topmost);
    Control& control = *topmost.control;
    show_face(control);
    if (control.on_press) control.on_press(at);
}

void Stage::move(int pointer, Point to) {
    for (Hold& hold : holds_) {
        if (hold.pointer != pointer) continue;
        Control& control = *hold.control;
        if (control.on_drag) control.on_drag(to);
        if (!control.on_release) continue;
        hold.inside = reach(control.area).contains(to);
        show_face(control);
    }
}

// A control that has stopped taking taps since the press, as a closing window's, does nothing.
void Stage::release(int pointer) {
    for (const Hold& hold : let_go(pointer)) {
        const Control& control = *hold.control;
        if (hold.inside && control.on_release && takes_taps(*hold.layer, &control)) {
            control.on_release();
        }
    }
}

void Stage::cancel(int pointer) {
    let_go(pointer);
}

// Takes the pointer's holds away before anything acts, for a handler may change the stage.
std::vector<Stage::Hold> Stage::let_go(int pointer) {
    std::vector<Hold> gone;
    std::erase_if(holds_, [&](const Hold& hold) {
        if (hold.pointer != pointer) return false;
        gone.push_back(hold);
        return true;
    });
    for (const Hold& hold : gone) show_face(*hold.control);
    return gone;
}

// Pressed while any pointer holds the control from inside; two fingers may hold one button.
void Stage::show_face(Control& control) {
    const bool pressed = std::any_of(holds_.begin(), holds_.end(), [&](const Hold& hold) {
        return hold.control == &control && hold.inside;
    });
    control.frame = pressed ? control.symbol.frames() - 1 : 0;
}

}  // namespace tirno
