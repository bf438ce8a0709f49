// The way from a composed picture to the screen.
#pragma once

#include <SDL.h>

#include <memory>
#include <span>

#include "desktop/compositor.h"

namespace tirno::desktop {

struct Output {
    virtual ~Output() = default;

    // One pixel for each that the window has now. It takes the place of the canvas before it.
    virtual PixmanImage new_canvas() = 0;
    virtual void present(std::span<const SDL_Rect> changed) = 0;
};

// This and `new_canvas` throw if the window cannot be drawn in.
std::unique_ptr<Output> open_output(SDL_Window* window);

}  // namespace tirno::desktop
