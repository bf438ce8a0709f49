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

// A picture that takes taps. One without handlers still keeps them from what lies below. It looks
// pressed, in its last frame, while a pointer holds it.
struct Control : DisplayObject {
    Rect area{};
    std::function<void(Point)> on_press{};
    std::function<void(Point)> on_drag{};  // from the press to the release, wherever it leads
    // Acts when the pointer comes up inside the reach, so that a finger can still slide off. Such
    // a control looks pressed only while the pointer is inside.
    std::function<void()> on_release{};
};

// Where a control takes taps: its area, widened about its middle to `touch_size` wide and high
// where it is smaller, and moved inward where that would leave the picture.
Rect reach(Rect area);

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

    // Each finger and the mouse is a pointer with a number of its own. The topmost control under
    // a press holds the pointer until it comes up, or is cancelled, which never acts.
    void press(int pointer, Point at);
    void move(int pointer, Point to);
    void release(int pointer);
    void cancel(int pointer);

private:
    struct Hold {
        int pointer;
        const Layer* layer;
        Control* control;
        bool inside = true;
    };

    std::vector<Hold> let_go(int pointer);
    void show_face(Control& control);

    std::vector<const Layer*> layers_;
    std::vector<Hold> holds_;
};

}  // namespace tirno
