// SDL tells the mouse's place in the window's points, and a finger's in fractions of the window.
#include "desktop/pointers.h"

#include "platform/viewport.h"

namespace tirno::desktop {
namespace {

constexpr int mouse = -1;

int finger(const SDL_Event& event) {
    return static_cast<int>(event.tfinger.fingerId & SDL_MAX_SINT32);
}

Point place_at(const Layout& layout, double across, double down) {
    return to_picture(layout.viewport, across * layout.pixels.x, down * layout.pixels.y);
}

Point mouse_place(const Layout& layout, int x, int y) {
    return place_at(layout, (x + 0.5) / layout.points.x, (y + 0.5) / layout.points.y);
}

// SDL echoes a touch as a click, which would make two taps of one.
bool is_click(const SDL_MouseButtonEvent& button) {
    return button.button == SDL_BUTTON_LEFT && button.which != SDL_TOUCH_MOUSEID;
}

}  // namespace

void Pointers::handle(const SDL_Event& event, const Layout& layout) {
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
        if (!is_click(event.button)) break;
        press(mouse, mouse_place(layout, event.button.x, event.button.y));
        break;
    case SDL_MOUSEMOTION:
        machine_.pointer_move(mouse, mouse_place(layout, event.motion.x, event.motion.y));
        break;
    case SDL_MOUSEBUTTONUP:
        if (is_click(event.button)) release(mouse);
        break;
    case SDL_FINGERDOWN:
        press(finger(event), place_at(layout, event.tfinger.x, event.tfinger.y));
        break;
    case SDL_FINGERMOTION:
        machine_.pointer_move(finger(event), place_at(layout, event.tfinger.x, event.tfinger.y));
        break;
    case SDL_FINGERUP: release(finger(event)); break;
    case SDL_WINDOWEVENT:
        // The release may go to whichever window has the focus now, so nothing that is held acts.
        if (event.window.event != SDL_WINDOWEVENT_FOCUS_LOST) break;
        for (const int pointer : down_) machine_.pointer_cancel(pointer);
        down_.clear();
        break;
    default: break;
    }
}

void Pointers::press(int pointer, Point at) {
    down_.insert(pointer);
    machine_.pointer_down(pointer, at);
}

void Pointers::release(int pointer) {
    down_.erase(pointer);
    machine_.pointer_up(pointer);
}

}  // namespace tirno::desktop
