// The menu window, driven by the pointer.

#include "machine/game.h"

namespace tirno {
namespace {

struct Menu : Game {
    Menu() {
        tap(button_menu_area);
        tick(6);
    }

    void tap_part(Rect area) { tap(area.moved(menu_window_area.corner())); }

    static Point knob(Point slider, int x) {
        return menu_window_area.corner() + slider + head_area.corner() + Point{x + 9, 9};
    }
};

TEST(Menu, TakesTapsOnlyWhileItStandsOpenAndOneAtATime) {
    Menu game;
    game.tap_part(rss_close_area);
    game.tick(5);
    game.tap(button_menu_area);
    game.tap_part(m_exit_area);
    EXPECT_EQ(game.a.fenster_schliessen, 1);
    game.tick();
    EXPECT_EQ(game.a.fenster_schliessen, 0);
    EXPECT_FALSE(game.shows("fenster_bg"));

    game.tap(button_menu_area);
    game.tick(5);
    game.tap_part(m_exit_area);
    EXPECT_FALSE(game.screen.ended);
    game.tick();
    game.tap_part(m_exit_area);
    EXPECT_TRUE(game.screen.ended);
    EXPECT_EQ(game.machine.next_due(), Millis::max());
}

TEST(Menu, AKnobFollowsItsPointerUntilTheReleaseAnywhere) {
    Menu game;
    EXPECT_DOUBLE_EQ(game.speaker.volume, 0.6);
    game.machine.pointer_down(0, Menu::knob(slider_place, 60));
    game.machine.pointer_move(1, Menu::knob(slider_place, 0));
    EXPECT_EQ(game.a.vol, 30);
    game.machine.pointer_move(0, Menu::knob(slider_place, 101));
    EXPECT_EQ(game.a.vol, 51);
    game.machine.pointer_move(0, {5000, -5000});
    game.machine.pointer_up(0);
    game.machine.pointer_move(0, Menu::knob(slider_place, 0));
    game.tick();
    EXPECT_EQ(game.a.vol, 100);
    EXPECT_DOUBLE_EQ(game.speaker.volume, 2);

    game.machine.pointer_down(0, Menu::knob(slider2_place, 200));
    game.machine.pointer_move(0, Menu::knob(slider2_place, -40));
    EXPECT_EQ(game.a.auszahlquote, 0);

    // A finger may still be down when another one closes the window.
    game.machine.pointer_down(1, menu_window_area.corner() + rss_close_area.corner());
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
    game.enter(36);
    game.tap_part(m_reset_area);
    game.run_to(99);
    EXPECT_EQ(game.a.bank(), 70);

    game.run_to(34);
    game.run_to(33);
    EXPECT_EQ(game.store.record,
              "coins=5711\nspiele=1\nkundenid=\nvol=77\nauszahlquote=100\nsonderspiele=4711\n"
              "ultra_sonderspiele=0\nmuenzspeicher=4911\njackpot_L=1\njackpot_R=1\njackpot_M=1\n"
              "display_jp_links=777\ndisplay_jp_rechts=777\ntop_risks=0\n");
    EXPECT_TRUE(game.shows("r_3s_rot"));
}

}  // namespace
}  // namespace tirno
