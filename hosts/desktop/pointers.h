// Hands the mouse and the fingers to the machine, each as a pointer of its own.
#pragma once

#include <SDL.h>

#include <set>

#include "machine/machine.h"

namespace tirno::desktop {

// Where the picture lies in the window. On a dense screen the window has more pixels than points.
struct Layout {
    Point points{1, 1};
    Point pixels{1, 1};
    Rect viewport{0, 0, 1, 1};
};

class Pointers {
public:
    explicit Pointers(Machine& machine) : machine_(machine) {}

    void handle(const SDL_Event& event, const Layout& layout);

private:
    void press(int pointer, Point at);
    void release(int pointer);

    Machine& machine_;
    std::set<int> down_;
};

}  // namespace tirno::desktop
