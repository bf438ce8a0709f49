// The menu window, driven by the pointer.

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "machine/game.h"

namespace tirno {
namespace {

struct Menu : Game {
    Menu() { open_menu(); }

    // The window's areas are given relative to its corner, while the pointer works in picture
    // coordinates, so the corner is added here.
    void tap_part(Rect area, int pointer = 0) {
        tap(area.moved(menu_window_area.corner()), pointer);
    }

    // The open window is the topmost layer. Without it this would return some other layer, so call
    // it only while the window stands.
    const Layer& menu() const { return *a.stage.layers().back(); }

    // Throws on an unknown name, so that a misspelt control fails with its name instead of reading
    // past the end of the list.
    const Control& control(std::string_view name) const {
        const auto& controls = menu().controls;
        const auto found = std::ranges::find(controls, name, &Control::name);
        if (found == controls.end()) throw std::runtime_error("no control " + std::string(name));
        return **found;
    }

    // Where a finger has to be to hold the knob x pixels along its track. The 9 is the grip inside
    // the knob; using the same grip for press and move makes the knob travel exactly the
    // difference in x.
    static Point knob(Point slider, int x) {
        return menu_window_area.corner() + slider + head_area.corner() + Point{x + 9, 9};
    }
};

TEST(Menu, TakesTapsOnlyWhileItStandsOpenAndOneAtATime) {
    Menu game;
    game.tap_part(rss_close_area);
    // Closing takes six ticks, so after five the window is still there. The menu press raises its
    // flag, but the sixth tick clears it and removes the window without opening it again.
    game.tick(5);
    game.tap(button_menu_area);
    game.tap_part(m_exit_area);
    EXPECT_EQ(game.a.fenster_schliessen, 1);
    game.tick();
    EXPECT_EQ(game.a.fenster_schliessen, 0);
    EXPECT_FALSE(game.shows("fenster_bg"));

    game.tap(button_menu_area);
    // Opening takes six ticks too: the exit tap after five is ignored, and the one after the sixth
    // ends the program.
    game.tick(5);
    game.tap_part(m_exit_area);
    EXPECT_FALSE(game.screen.ended);
    game.tick();
    game.tap_part(m_exit_area);
    EXPECT_TRUE(game.screen.ended);
    // Once ended, the machine has no timer left to wait for.
    EXPECT_EQ(game.machine.next_due(), Millis::max());
}

// The window's buttons act only when the finger comes up inside them, and look pressed while it
// is inside.
TEST(Menu, AButtonActsWhenTheFingerComesUpInsideIt) {
    struct Button {
        const char* name;
        Rect area;
        // Asked twice per gesture, before and after the release. Closing shows only in the next
        // tick, so the check for rss_close runs one itself.
        std::function<bool(Menu&)> acted;
    };
    const Button buttons[] = {
        {"rss_close", rss_close_area, [](Menu& g) { return g.tick(), g.menu().openness < 1; }},
        {"m_reset", m_reset_area, [](Menu& g) { return g.a.restart == 1; }},
        {"m_vollbild", m_vollbild_area, [](Menu& g) { return g.screen.stretched; }},
        {"m_exit", m_exit_area, [](Menu& g) { return g.screen.ended; }},
    };
    struct Move {
        Point by;  // from the middle of the button
        bool inside;
    };
    // 50 above the middle lies outside every one of the four buttons, whereas 30 above is still
    // inside.
    constexpr Move off{{0, -50}, false};
    struct Gesture {
        const char* name;
        std::vector<Move> moves;
        bool cancelled;
        bool acts;
    };
    const Gesture gestures[] = {
        {"tap", {}, false, true},
        {"slide within", {{{-30, 20}, true}, {{30, -20}, true}}, false, true},
        {"slide off", {{{0, -30}, true}, off}, false, false},
        {"slide off and back", {off, {{5, 5}, true}}, false, true},
        {"cancel", {}, true, false},
    };

    for (const Button& button : buttons) {
        for (const Gesture& gesture : gestures) {
            SCOPED_TRACE(std::string(button.name) + ", " + gesture.name);
            // A new machine for each gesture, because an exit, a reset or a closed window would
            // spoil the next one.
            Menu game;
            const Rect area = button.area.moved(menu_window_area.corner());
            const Point middle{area.x + area.width / 2, area.y + area.height / 2};
            const Control& control = game.control(button.name);
            const int pressed = control.symbol.frames() - 1;
            // With a single frame, pressed and released would look alike and the frame checks
            // below would prove nothing.
            ASSERT_GT(pressed, 0);

            game.machine.pointer_down(0, middle);
            EXPECT_EQ(control.frame, pressed);
            for (const Move& move : gesture.moves) {
                game.machine.pointer_move(0, middle + move.by);
                EXPECT_EQ(control.frame, move.inside ? pressed : 0);
            }
            EXPECT_FALSE(button.acted(game)) << "before the finger comes up";
            if (gesture.cancelled) {
                // A cancelled pointer releases the button's look like a lifted finger does, but
                // must not trigger it.
                game.machine.pointer_cancel(0);
            } else {
                game.machine.pointer_up(0);
            }
            EXPECT_EQ(control.frame, 0);
            EXPECT_EQ(button.acted(game), gesture.acts);
        }
    }
}

// The second finger must be another pointer: a press of the first would end its hold on RESET.
TEST(Menu, AButtonDoesNothingOnceAnotherFingerHasClosedTheWindow) {
    Menu game;
    game.machine.pointer_down(0, m_reset_area.moved(menu_window_area.corner()).corner());
    game.tap_part(rss_close_area, 1);
    // No tick has passed, so the window is only beginning to close; the hold on RESET must end
    // with the tap that closes it, not when the window is gone.
    game.machine.pointer_up(0);
    EXPECT_EQ(game.a.restart, 0);
}

// The machine's push buttons, the menu button and the payout field stay on the press.
TEST(Menu, TheMachinesButtonsActOnThePress) {
    Game game;
    const Rect areas[] = {btn_aut_area, munz_area, button_menu_area};
    for (int pointer = 0; pointer < 3; ++pointer) {
        game.machine.pointer_down(pointer, areas[pointer].corner());
        // Moving far away and cancelling would stop a button that waits for the release; here the
        // flags were already raised by the press.
        game.machine.pointer_move(pointer, {-100, -100});
        game.machine.pointer_cancel(pointer);
    }
    EXPECT_EQ(game.a.start_automatik, 1);
    EXPECT_EQ(game.a.auszahlen, 1);
    EXPECT_EQ(game.a.fenster_schliessen, 1);
}

TEST(Menu, AKnobFollowsItsPointerUntilTheReleaseAnywhere) {
    Menu game;
    EXPECT_DOUBLE_EQ(game.speaker.volume, 0.6);
    game.machine.pointer_down(0, Menu::knob(slider_place, 60));
    // Pointer 1 never pressed the knob, so its move leaves the volume alone.
    game.machine.pointer_move(1, Menu::knob(slider_place, 0));
    EXPECT_EQ(game.a.vol, 30);
    // Two pixels make one unit: from 60 at volume 30, the knob goes to 101, which is 50.5 and
    // rounds to 51.
    game.machine.pointer_move(0, Menu::knob(slider_place, 101));
    EXPECT_EQ(game.a.vol, 51);
    // While held, the knob follows x alone and stops at the end of its track, however far off the
    // finger is.
    game.machine.pointer_move(0, {5000, -5000});
    game.machine.pointer_up(0);
    game.machine.pointer_move(0, Menu::knob(slider_place, 0));
    // The speaker gets the new volume with the tick, as vol / 50: 30 gave 0.6 and 100 gives 2.
    game.tick();
    EXPECT_EQ(game.a.vol, 100);
    EXPECT_DOUBLE_EQ(game.speaker.volume, 2);

    game.machine.pointer_down(0, Menu::knob(slider2_place, 200));
    game.machine.pointer_move(0, Menu::knob(slider2_place, -40));
    EXPECT_EQ(game.a.auszahlquote, 0);

    // A finger may still be down when another one closes the window.
    game.machine.pointer_down(1, menu_window_area.corner() + rss_close_area.corner());
    game.machine.pointer_up(1);
    // Pointer 0 was never lifted, yet its hold ended with the window. The move is tried while the
    // window closes and again after six ticks, when it is gone.
    game.machine.pointer_move(0, Menu::knob(slider2_place, 100));
    game.tick(6);
    game.machine.pointer_move(0, Menu::knob(slider2_place, 150));
    EXPECT_EQ(game.a.auszahlquote, 0);
}

TEST(Menu, TogglesTheFullScreen) {
    Menu game;
    for (const bool stretched : {true, false}) {
        game.tap_part(m_vollbild_area);
        EXPECT_EQ(game.screen.stretched, stretched);
    }
}

TEST(Menu, AResetWaitsForTheGameAndKeepsTheSettings) {
    Menu game;
    game.hold(70, 5000, 8);
    game.a.ultra_sonderspiele = game.a.top_risks = 1;
    game.a.jackpot_L = 4;
    game.a.display_jp_rechts = 900;
    game.a.vol = 77;
    // Step 36 is in the middle of a game, where a reset has to wait.
    game.enter(36);
    game.tap_part(m_reset_area);
    game.run_to(99);
    EXPECT_EQ(game.a.bank(), 70);

    game.run_to(34);
    game.run_to(33);
    // Amounts are stored with 4711 added, so the bank is back at 1000, the credit at 200 and the
    // special games at 0. The jackpots and the flags start afresh as well, while vol keeps the 77
    // set above.
    EXPECT_EQ(game.store.record,
              "coins=5711\nspiele=1\nkundenid=\nvol=77\nauszahlquote=100\nsonderspiele=4711\n"
              "ultra_sonderspiele=0\nmuenzspeicher=4911\njackpot_L=1\njackpot_R=1\njackpot_M=1\n"
              "display_jp_links=777\ndisplay_jp_rechts=777\ntop_risks=0\n");
    EXPECT_TRUE(game.shows("r_3s_rot"));
}

}  // namespace
}  // namespace tirno
