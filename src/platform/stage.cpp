#include "platform/stage.h"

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

}  // namespace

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
    release(pointer);
    Hold topmost{pointer, nullptr, nullptr};
    for (const Layer* layer : layers_) {
        for (Control* control : layer->controls) {
            if (control->area.contains(at)) topmost = {pointer, layer, control};
        }
    }
    if (topmost.control == nullptr) return;

    holds_.push_back(topmost);
    Control& control = *topmost.control;
    control.frame = control.symbol.frames() - 1;
    if (control.on_press) control.on_press(at);
}

void Stage::move(int pointer, Point to) {
    for (const Hold& hold : holds_) {
        if (hold.pointer == pointer && hold.control->on_drag) hold.control->on_drag(to);
    }
}

void Stage::release(int pointer) {
    for (const Hold& hold : holds_) {
        if (hold.pointer == pointer) hold.control->frame = 0;
    }
    std::erase_if(holds_, [pointer](const Hold& hold) { return hold.pointer == pointer; });
}

}  // namespace tirno
