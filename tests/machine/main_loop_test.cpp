// The step sequence, the main loop with its money, and the buttons.

#include <set>
#include <string_view>

#include "core/aktionen.h"
#include "machine/game.h"
#include "platform/text.h"

namespace tirno {
namespace {

// Guards the timetable as a whole: an action lost or added anywhere in steps 1 to 3198 changes the
// count, even where no other test passes.
TEST(Sequence, ExactlySoManyStepsCarryAnAction) {
    const Headless host;
    int count = 0;
    for (int step = 1; step <= 3198; ++step) count += host.automat.ablauf.hat_aktion(step);
    EXPECT_EQ(count, 2526);
}

TEST(SequenceDeathTest, AFaultyTimetableIsCaughtAsItIsLaid) {
    Ablauf ablauf;
    Phase phase(ablauf);
    // A jump occupies its step just as an action does, so step 5 is taken from here on.
    phase.sprung(5, 30);
    // EXPECT_DEATH runs its statement in a child process, so step 4, laid before the clash at 5,
    // stays free in this process.
    EXPECT_DEATH(phase.schritte(4, 6, an(r_20u)), "step 5 is laid twice");
    // The check works on the final step number, after the phase's offset: 505 - 500 is 5 again.
    EXPECT_DEATH(Phase(ablauf, 0, 505).schritt(-500, an(r_20u)), "step 5 is laid twice");
    EXPECT_DEATH(phase.schritt(3199, an(r_20u)), "step 3199 lies outside the table");
    // The target of a jump is checked as well as the step it stands on; 7 itself would be fine.
    EXPECT_DEATH(phase.sprung(7, 3199), "step 3199 lies outside the table");
}

// Only the autostart button winks at an idle machine.
TEST(MainLoop, IdlesInSixTicksWithAPictureThatStandsStill) {
    Game game;
    EXPECT_EQ(game.run_to(30), 6);
    // The first call reports a change because nothing has been drawn yet; after it, the result is
    // true only when the picture differs from the last one.
    EXPECT_TRUE(game.machine.update_sprites());
    int winks = 0;
    for (int i = 0; i < 105; ++i) {
        // Keeps a copy of the face from before the tick, to tell a wink from a picture that was
        // rebuilt for no reason.
        const Symbol autostart = game.a.btn_aut.symbol;
        game.tick();
        const bool winked = game.a.btn_aut.symbol != autostart;
        ASSERT_EQ(game.machine.update_sprites(), winked) << "tick " << i;
        winks += winked;
    }
    // 105 ticks are five rounds of 21, with four changes of face in each.
    EXPECT_EQ(winks, 5 * 4);
}

TEST(MainLoop, AGameCostsItsStakeAndItsSpecialGame) {
    const struct {
        // The stake is 20, so a credit of 200 falls to 180, with or without a special game. With
        // the ultra flag the credit stays at 200, one special game is still used up, and the game
        // lasts 27 ticks longer.
        int special_games, ultra, credit_after, special_games_after, ticks;
    } cases[] = {{0, 0, 180, 0, 100}, {3, 0, 180, 2, 100}, {3, 1, 200, 2, 127}};
    for (const auto& c : cases) {
        Game game;
        game.hold(1000, 200, c.special_games);
        game.a.ultra_sonderspiele = c.ultra;
        for (const int position : {1, 2, 4, 4}) game.stop_at(position);  // nothing, on no gold
        game.tap(btn_aut_area);
        EXPECT_EQ(game.run_to(30), c.ticks);
        EXPECT_EQ(game.a.kredit(), c.credit_after);
        EXPECT_EQ(game.a.sonderspielzahl(), c.special_games_after);
        EXPECT_EQ(game.a.spiele, 1);
    }
}

// A count of special games below zero holds none, whole or not: the pass after the load
// clears the ultra flag, and the next game takes its stake and leaves the count as it is.
TEST(MainLoop, ACountBelowZeroHoldsNoSpecialGames) {
    for (const double special_games : {-0.5, -3.0}) {
        SCOPED_TRACE(special_games);
        // The record holds the count with 4711 added, so 4714 means 3. Here -0.5 is written as
        // 4710.5 and -3 as 4708, and the ultra flag comes along from the same record.
        Game game(replaced(saved_record, "sonderspiele=4714",
                           "sonderspiele=" + decimal_text(special_games + 4711)));
        ASSERT_EQ(game.a.sonderspielzahl(), special_games);
        ASSERT_EQ(game.a.ultra_sonderspiele, 1);
        game.run_to(30);
        EXPECT_EQ(game.a.ultra_sonderspiele, 0);

        for (const int position : {1, 2, 4, 4}) game.stop_at(position);  // nothing, on no gold
        game.tap(btn_aut_area);
        // As many ticks as a game without special games takes in the test above.
        EXPECT_EQ(game.run_to(30), 100);
        EXPECT_EQ(game.a.kredit(), 20);
        EXPECT_EQ(game.a.sonderspielzahl(), special_games);
    }
}

TEST(MainLoop, MovesMoneyBetweenBankAndCredit) {
    // An insert moves up to 200 from the bank in coins of 10, and only when the credit is below
    // the stake of 20. From a bank of 55 just five coins can go, which leaves 5. In the top-up row
    // the bank gains 1000 first: 10 + 1000 - 200 = 810. A payout sends the whole credit to the
    // bank, and the emptied credit then draws a new insert. Its coin sounds fit the credit / 100,
    // rounded down, plus one: 250 gives 3, 0 gives 1 and 16001 gives 161.
    const struct {
        const char* what;
        int bank, credit;
        bool payout;
        int bank_after, credit_after, coins, warnings;
    } cases[] = {
        {"enough for a game", 500, 20, false, 500, 20, 0, 0},
        {"full insert", 5000, 10, false, 4800, 210, 20, 0},
        {"the bank runs out", 55, 0, false, 5, 50, 5, 0},
        {"top-up", 10, 10, false, 810, 210, 20, 1},
        {"payout, then insert", 1000, 250, true, 1050, 200, 3 + 20, 0},
        {"payout of nothing", 1000, 0, true, 800, 200, 1 + 20, 0},
        {"at the limit", 0, 16000, false, 0, 16000, 0, 0},
        {"over the limit", 0, 16001, false, 15801, 200, 161 + 20, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Game game;
        game.hold(c.bank, c.credit);
        if (c.payout) game.tap(munz_area);
        // One pass is not enough where a payout is followed by an insert; the further passes also
        // show that the amounts then stay put.
        for (int pass = 0; pass < 3; ++pass) game.run_to(30);
        EXPECT_EQ(game.a.bank(), c.bank_after);
        EXPECT_EQ(game.a.kredit(), c.credit_after);
        EXPECT_EQ(game.heard("snd_coins"), c.coins);
        EXPECT_EQ(game.heard("spielpause_warnung"), c.warnings);
    }
}

TEST(MainLoop, ServesPendingWorkInItsOrder) {
    Game game;
    game.a.bonusleiste_links_start = game.a.bonusleiste_rechts_start = 1;
    game.a.jackpot_L_up = game.a.jackpot_M_up = game.a.jackpot_R_up = 1;
    game.a.risiko_vorgabe2 = 40;
    game.a.auszahlen = 1;

    std::vector<int> served;
    for (int before = 30, step = 0; step != 35; before = step) {
        step = game.tick();
        // A leap from below 35 to beyond it is the main loop branching off to a job. Arriving at
        // 35 itself means that nothing was left to branch for, which ends the loop.
        if (before < 35 && step > 35) served.push_back(step);
    }
    // Seven flags were raised at once and each is served once, one per pass. 252 is the ladder
    // entry, reached for the 40 in risiko_vorgabe2.
    EXPECT_EQ(served, (std::vector{1195, 1060, 2595, 2453, 1499, 252, 151}));
}

TEST(Buttons, DarkOnesStepThePresets) {
    Game game;
    // The mode starts at 1, so three taps go through 2 and 3 and come round to 1.
    for (const int mode : {2, 3, 1}) {
        game.tap(btn_st_area);
        game.tick();
        EXPECT_TRUE(game.shows("automatik_" + std::to_string(mode)));
    }
    for (int taps = 1; taps <= 9; ++taps) {
        game.tap(btn_rsk_rechts_area);
        // The preset runs from 0 to 7: the eighth tap brings it back to 0 and the ninth to 1.
        EXPECT_EQ(game.a.risiko_automatik_rechts, taps % 8);
    }
    game.tap(btn_aut_area);
    // At step 36 a game is under way, and the same dark buttons neither step a preset nor leave a
    // request behind for later.
    game.run_to(36);
    for (const Rect area : {btn_rsk_links_area, btn_sto_area, btn_tei_area}) game.tap(area);
    EXPECT_EQ(game.a.risiko_automatik_links, 0);
    EXPECT_EQ(game.a.abstoppen + game.a.risiko_nehmen + game.a.risiko_teilen, 0);
}

TEST(Buttons, TwoFingersHoldTwoButtons) {
    Game game;
    game.machine.pointer_down(1, btn_sto_area.corner());
    game.machine.pointer_down(2, btn_tei_area.corner());
    // Each pointer keeps its own button, so lifting the first must not release the second.
    game.machine.pointer_up(1);
    EXPECT_EQ(game.a.btn_sto.frame, 0);
    EXPECT_EQ(game.a.btn_tei.frame, 1);
}

// A finger that stays on a flashing or winking button holds down each of its faces.
TEST(Buttons, AHeldButtonLooksHeldInEveryFace) {
    Game game;
    game.a.button_stop = 1;
    game.machine.pointer_down(1, btn_sto_area.corner());
    game.machine.pointer_down(2, btn_aut_area.corner());
    game.machine.pointer_up(2);
    game.machine.pointer_down(2, btn_aut_area.corner());  // switched on and off again
    std::set<std::string_view> faces;
    for (int i = 0; i < 21; ++i) {
        game.tick();
        for (const Control* button : {&game.a.btn_sto, &game.a.btn_aut}) {
            ASSERT_EQ(button->frame, button_frames - 1) << button->symbol.name();
            // The held frame is an index into whichever face is showing, so every face needs the
            // same number of frames.
            ASSERT_EQ(button->symbol.frames(), button_frames) << button->symbol.name();
            faces.insert(button->symbol.name());
        }
    }
    // Proves that the loop saw the faces change; with one face per button the checks above would
    // say little.
    EXPECT_EQ(faces.size(), 5);
}

// A draw wins from first_win up to, but not including, first_win + chance: the first row wins on
// 16 to 79. Rows with 10 special games have their window centred on 50, the others on 47.5. A
// chance of 0 never wins, and -0.5 special games give the same window as none.
TEST(RiskDraw, WinsExactlyInsideItsWindow) {
    const struct {
        int value;
        double special_games;
        int rate, first_win, chance;
    } cases[] = {
        {300, 0, 100, 16, 64}, {20, 0, 50, 28, 40},      {20, 0, 25, 35, 26}, {20, 0, 0, 41, 14},
        {40, 10, 100, 31, 39}, {600, 10, 50, 43, 15},    {40, 10, 25, 50, 1}, {40, 10, 21, 0, 0},
        {600, 0, 100, 21, 54}, {40, 9, 50, 33, 30},      {40, 1, 25, 40, 16}, {2001, 0, 1, 46, 4},
        {2001, 0, 2, 45, 6},   {300, -0.5, 100, 16, 64},
    };
    Game game;
    // With the risk button lit a tap takes the risk; on a dark one it would step the preset
    // instead.
    game.a.button_risiko = 1;
    for (const auto& c : cases) {
        game.hold(0, 200, c.special_games);
        game.a.risiko_vorgabe = c.value;
        game.a.auszahlquote = c.rate;
        for (int r = 0; r <= 100; ++r) {
            game.draw(r);
            game.tap(btn_rsk_links_area);
            const bool won = r >= c.first_win && r < c.first_win + c.chance;
            // The tap itself decides, without a tick: 1 is a win and 2 a loss.
            ASSERT_EQ(game.a.risiko_gewonnen, won ? 1 : 2)
                << "r " << r << ", value " << c.value << ", rate " << c.rate;
        }
    }
}

TEST(Displays, ShowTheCounters) {
    // Reads a display from its highest place to its lowest. A place with no digit lit gives a
    // blank, and one with two digits lit gives both, which makes the text too long and fails the
    // comparison.
    const auto read = [](const Game& game, const std::string& name, int places) {
        const auto pictures = shown_pictures(game.a);
        std::string text;
        for (int place = places; place >= 1; --place) {
            std::string lit;
            for (char digit = '0'; digit <= '9'; ++digit) {
                if (pictures.contains(name + std::to_string(place) + '_' + digit)) lit += digit;
            }
            text += lit.empty() ? " " : lit;
        }
        return text;
    };
    // A minus sign and a decimal point take up a place but light no digit, so -1.5 reads as blank,
    // 1, blank, 5. The credit is padded with zeros, and an empty bank shows three of them. A
    // number too long loses its leading digits, except that special games stop at 9999.
    const struct {
        double value;
        const char *credit, *special_games, *bank;
    } cases[] = {
        {0, "00000", "   0", "         000"},
        {50, "00050", "  50", "          50"},
        {-1.5, "0 1 5", " 1 5", "         1 5"},
        {9876543210123, "10123", "9999", "876543210123"},
    };
    Game game;
    // The sequence must stand still while the ticks refresh the digits, or the main loop would pay
    // out the last row's credit, which is far over its limit.
    game.a.ablauf.anhalten();
    for (const auto& c : cases) {
        game.hold(c.value, c.value, c.value);
        game.tick(3);
        EXPECT_EQ(read(game, "display_m_", 5), c.credit);
        EXPECT_EQ(read(game, "display_sonderspiele_", 4), c.special_games);
        EXPECT_EQ(read(game, "display_", 12), c.bank);
    }
    // The cap has changed the count itself and not just its display.
    EXPECT_EQ(game.a.sonderspielzahl(), 9999);
    EXPECT_EQ(read(game, "display_jp_links_", 3), "777");
}

}  // namespace
}  // namespace tirno
