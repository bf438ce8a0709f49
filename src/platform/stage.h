// The machine's picture: a stack of layers, each a stack of display objects. The stage owns none
// of them. It turns them into sprites, and finds the control that a pointer has hit.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "assets/geometry.h"
#include "assets/symbols.h"
#include "platform/sprite.h"
#include "platform/text_field.h"

namespace tirno {

struct DisplayObject {
    std::string name{};
    Symbol symbol{};
    Point place{};
    int frame = 0;
    bool shown = true;
};

// A picture that takes taps. One without handlers still keeps them from what lies below.
struct Control : DisplayObject {
    Rect area{};
    std::function<void(Point)> on_press{};
    std::function<void(Point)> on_drag{};  // from the press to the release, wherever it leads
};

struct Layer {
    std::vector<const DisplayObject*> pictures;
    std::vector<const TextField*> texts;  // over the pictures
    std::vector<Control*> controls;       // those that take taps now
    double openness = 1;                  // below 1 the layer is faded and lifted
};

class Stage {
public:
    // Puts a layer on top, from wherever it was.
    void add(const Layer& layer);
    void remove(const Layer& layer);

    std::span<const Layer* const> layers() const { return layers_; }
    void draw(std::vector<Sprite>& sprites) const;

    // Each finger and the mouse is a pointer with a number of its own.
    void press(int pointer, Point at);
    void move(int pointer, Point to);
    void release(int pointer);

private:
    struct Hold {
        int pointer;
        const Layer* layer;
        Control* control;
    };

    std::vector<const Layer*> layers_;
    std::vector<Hold> holds_;
};

}  // namespace tirno
