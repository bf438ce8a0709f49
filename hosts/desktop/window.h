// The app's window. It holds the composed picture, and sends only what changed to the screen.
#pragma once

#include <SDL.h>

#include <optional>
#include <span>

#include "desktop/compositor.h"
#include "desktop/output.h"
#include "desktop/pointers.h"
#include "platform/owned.h"
#include "platform/ports.h"

namespace tirno::desktop {

// Keeps SDL running while it lives. Throws if there is no display.
struct Display {
    Display();
    ~Display() { SDL_Quit(); }
};

class Window : public Screen {
public:
    // The window stays hidden until it has something to show.
    explicit Window(Atlas atlas);

    void set_stretched(bool stretched) override;
    void quit() override { closed_ = true; }

    void handle(const SDL_Event& event);
    // Costs next to nothing if the sprites are those on show, or if the window is minimised.
    void show(std::span<const Sprite> sprites);

    bool closed() const { return closed_; }
    // Minimised or hidden, as far as the system tells.
    bool hidden() const { return hidden_; }
    const Layout& layout() const { return layout_; }

private:
    void lay_out();

    Atlas atlas_;
    Owned<SDL_Window, SDL_DestroyWindow> window_;
    std::unique_ptr<Output> output_;
    std::optional<Compositor> compositor_;  // none after a change of size
    Layout layout_;
    bool opened_ = false;
    bool exposed_ = false;  // the screen has lost the picture, and needs all of it
    bool stretched_ = false;
    bool closed_ = false;
    bool hidden_ = false;
};

}  // namespace tirno::desktop
