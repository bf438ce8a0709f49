// Runs each painter on a fresh canvas and keeps what it painted.
#include "library.h"

#include <stdexcept>

#include "assets/places.h"

namespace tirno::pictures {
namespace {

Point place_of(const std::string& name) {
    if (name == "walzenpanel") return walzenpanel_place;
    if (name == "display_muenzspeicher2") return payout_field_place;
    for (const Placement& placement : front_places) {
        if (placement.symbol == name) return placement.place;
    }
    throw std::logic_error(name + " has no place on the front");
}

}  // namespace

void Library::add(const std::string& name, const Painter& painter) {
    paint(name, 0, {}, painter);
}

void Library::add_frames(const std::string& name, const FramePainter& painter) {
    for (int frame = 0; frame < Symbol(name).frames(); ++frame) {
        paint(name, frame, {}, [&](Canvas& canvas) { painter(canvas, frame); });
    }
}

void Library::add_lamp(const std::string& name, const LampPainter& painter) {
    add(name, [&](Canvas& canvas) { painter(canvas, dark); });
    add(name + "_on", [&](Canvas& canvas) { painter(canvas, lit); });
}

void Library::add_in_place(const std::string& name, const Painter& painter) {
    paint(name, 0, place_of(name), painter);
}

void Library::add_lamp_in_place(const std::string& name, const LampPainter& painter) {
    add_in_place(name, [&](Canvas& canvas) { painter(canvas, dark); });
    add_in_place(name + "_on", [&](Canvas& canvas) { painter(canvas, lit); });
}

const std::vector<Image>& Library::images() const {
    for (const SymbolEntry& entry : symbol_library) {
        for (int frame = 0; frame < entry.frames; ++frame) {
            if (images_[Symbol(entry.name).image(frame)].values.empty()) {
                throw std::logic_error(std::string(entry.name) + " has no painter");
            }
        }
    }
    return images_;
}

void Library::paint(const std::string& name, int frame, Point place, const Painter& painter) {
    Image& image = images_[Symbol(name).image(frame)];
    if (!image.values.empty()) throw std::logic_error(name + " has two painters");
    Canvas canvas;
    painter(canvas);
    image = canvas.image();
    image.area = image.area.moved({-place.x * scale, -place.y * scale});
}

}  // namespace tirno::pictures
