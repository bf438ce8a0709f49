// Touch and focus, which the test under Xvfb cannot produce.

#include "desktop/pointers.h"

#include <gtest/gtest.h>

#include "assets/controls.h"
#include "platform/viewport.h"
#include "rig/headless.h"

namespace tirno::desktop {
namespace {

// Feeds hand-built SDL events to the pointers and checks what they do to a headless machine. The
// layout turns window positions into picture positions, so the events have to be given in the
// units SDL uses: window points for the mouse, fractions of the window for a finger.
TEST(Pointers, OnADenseScreenATouchIsOneTapAndALostFocusLetsGo) {
    Headless host;
    host.tick(30);
    Pointers pointers(host.machine);
    // The window is 400 points wider than the picture and has two pixels to a point. The centred
    // picture starts 200 points in, so 200 + 1 below lands one point inside the button.
    const Point points{picture_width + 400, picture_height};
    const Point pixels = points + points;
    const Layout layout{points, pixels, fit_picture(pixels.x, pixels.y, false)};
    const Point at = btn_aut_area.corner() + Point{200 + 1, 1};

    SDL_Event touch{.tfinger = {}};
    touch.type = SDL_FINGERDOWN;
    touch.tfinger.x = static_cast<float>(at.x) / points.x;
    touch.tfinger.y = static_cast<float>(at.y) / points.y;
    SDL_Event click{.button = {}};
    click.type = SDL_MOUSEBUTTONDOWN;
    // SDL marks the mouse click that it makes up from a touch with this id. If both counted, one
    // touch would switch the automatic on and off again, leaving 0.
    click.button.which = SDL_TOUCH_MOUSEID;
    click.button.button = SDL_BUTTON_LEFT;
    click.button.x = at.x;
    click.button.y = at.y;
    SDL_Event focus_lost{.window = {}};
    focus_lost.type = SDL_WINDOWEVENT;
    focus_lost.window.event = SDL_WINDOWEVENT_FOCUS_LOST;

    pointers.handle(click, layout);
    pointers.handle(touch, layout);
    EXPECT_EQ(host.automat.start_automatik, 1);

    // Any other id is a real mouse, whose click does switch it back.
    click.button.which = 0;
    pointers.handle(click, layout);
    EXPECT_EQ(host.automat.start_automatik, 0);
    EXPECT_EQ(host.automat.btn_aut.frame, 1);
    pointers.handle(focus_lost, layout);
    EXPECT_EQ(host.automat.btn_aut.frame, 0);
}

// Whatever is held when the window loses the focus lets go without acting, as a cancelled touch.
TEST(Pointers, AMenuButtonActsWhenItsFingerComesUpAndNeverAfterALostFocus) {
    Headless host;
    host.tick(30);
    host.open_menu();
    Pointers pointers(host.machine);
    const Layout layout{{picture_width, picture_height},
                        {picture_width, picture_height},
                        {0, 0, picture_width, picture_height}};
    const auto finger = [&](Uint32 type, Rect area) {
        // Menu areas are relative to the menu window, so they need its corner added before they
        // become window fractions.
        const Rect on_screen = area.moved(menu_window_area.corner());
        SDL_Event event{.tfinger = {}};
        event.type = type;
        event.tfinger.fingerId = 3;
        event.tfinger.x = (on_screen.x + on_screen.width / 2.0F) / picture_width;
        event.tfinger.y = (on_screen.y + on_screen.height / 2.0F) / picture_height;
        pointers.handle(event, layout);
    };
    SDL_Event focus_lost{.window = {}};
    focus_lost.type = SDL_WINDOWEVENT;
    focus_lost.window.event = SDL_WINDOWEVENT_FOCUS_LOST;

    finger(SDL_FINGERDOWN, m_reset_area);
    pointers.handle(focus_lost, layout);
    finger(SDL_FINGERUP, m_reset_area);
    EXPECT_EQ(host.automat.restart, 0);

    // The same finger id presses again, so the cancelled press must not have left it blocked.
    finger(SDL_FINGERDOWN, m_vollbild_area);
    EXPECT_FALSE(host.screen.stretched);
    finger(SDL_FINGERUP, m_vollbild_area);
    EXPECT_TRUE(host.screen.stretched);
}

}  // namespace
}  // namespace tirno::desktop
