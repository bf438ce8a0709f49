// The painted pictures, by symbol and frame. Every one must be painted, and only once.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "assets/symbols.h"
#include "studio/materials.h"

namespace tirno::pictures {

using Painter = std::function<void(Canvas&)>;
using FramePainter = std::function<void(Canvas&, int frame)>;
using LampPainter = std::function<void(Canvas&, Light)>;

class Library {
public:
    // These painters measure from the picture's own corner.
    void add(const std::string& name, const Painter& painter);
    void add_frames(const std::string& name, const FramePainter& painter);
    // A dark picture and its lit twin.
    void add_lamp(const std::string& name, const LampPainter& painter);

    // These painters measure from the corner of the machine, and their pictures are cut out at
    // the place where they stand.
    void add_in_place(const std::string& name, const Painter& painter);
    void add_lamp_in_place(const std::string& name, const LampPainter& painter);

    // The front, already painted, as seen from the corner of a picture that has one place on it.
    Image front_under(const std::string& name) const;

    // All images in the order of their numbers, each with its area measured from its place.
    const std::vector<Image>& images() const;

private:
    void paint(const std::string& name, int frame, Point place, const Painter& painter);

    std::vector<Image> images_{image_count};
};

}  // namespace tirno::pictures
