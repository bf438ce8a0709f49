// Runs each painter on a fresh canvas and keeps what it painted.
#include "library.h"

#include <algorithm>
#include <stdexcept>
#include <string_view>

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

// How many pixels of the picture beneath show through a face that lies over it at the same place.
int uncovered_pixels(const Image& face, const Image& under) {
    int count = 0;
    for_each_pixel(under.area, [&](int x, int y) {
        const bool opaque = face.area.contains({x, y}) && face.at(x, y)[alpha_channel] == 255;
        if (under.at(x, y)[alpha_channel] > 0 && !opaque) ++count;
    });
    return count;
}

// A special-game rung stacks its blue unlit face over its red lit picture. Between the last ultra
// special game and the next game start the rung may be lit red under a blue face, and then no
// pixel of the red light, its glow included, may show through.
void check_faces_cover(const std::vector<Image>& images) {
    constexpr std::string_view lit = "_rot_on";
    for (const SymbolEntry& entry : symbol_library) {
        if (!entry.name.ends_with(lit)) continue;
        const std::string under{entry.name};
        const std::string face = under.substr(0, under.size() - lit.size()) + "_blau";
        const int showing =
            uncovered_pixels(images[Symbol(face).image()], images[Symbol(under).image()]);
        if (showing > 0) {
            std::string fault = face;
            fault += " lets ";
            fault += std::to_string(showing);
            fault += " pixels of ";
            fault += under;
            fault += " show through";
            throw std::logic_error(fault);
        }
    }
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

Image Library::front_under(const std::string& name) const {
    const auto is_its = [&name](const Placement& placement) { return placement.symbol == name; };
    if (std::ranges::count_if(front_places, is_its) != 1) {
        throw std::logic_error(name + " does not have one place on the front");
    }
    Image front = images_[Symbol("bg").image()];
    if (front.values.empty()) throw std::logic_error("the front is not painted yet");
    const Point place = std::ranges::find_if(front_places, is_its)->place;
    front.area = front.area.moved({-place.x * scale, -place.y * scale});
    return front;
}

const std::vector<Image>& Library::images() const {
    for (const SymbolEntry& entry : symbol_library) {
        for (int frame = 0; frame < entry.frames; ++frame) {
            if (images_[Symbol(entry.name).image(frame)].values.empty()) {
                throw std::logic_error(std::string(entry.name) + " has no painter");
            }
        }
    }
    check_faces_cover(images_);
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
