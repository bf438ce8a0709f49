// The reels' stops, and the win evaluation over every position of the three reels.

#include <map>
#include <tuple>

#include "machine/game.h"
#include "reels/streifen.h"

namespace tirno {
namespace {

TEST(Reels, AStopShowsTheStripAndBouncesToItsRest) {
    Game game;
    game.tap(btn_aut_area);
    game.stop_at(22);
    game.run_to(59);
    // The picture swings past its rest at 293 by +2, -2, +1 and -1 before it settles, and the lit
    // copy must move along with the dark one. Stop 22 also shows stop 23, a crown, and that is the
    // symbol in this place.
    for (const int y : {295, 291, 294, 292, 293}) {
        game.tick();
        auto pictures = shown_pictures(game.a);
        EXPECT_EQ(pictures["w_pos_3"], "w_krone@141," + std::to_string(y));
        EXPECT_EQ(pictures["w_pos_3_on"], "w_krone_on@141," + std::to_string(y));
    }
    EXPECT_FALSE(game.shows("bg_links"));
    EXPECT_TRUE(game.shows("bg_rechts"));
}

TEST(Reels, TheRestartModesLookAtTheLeftCrowns) {
    // Of the 24 left stops, 16 show one crown, one shows two and seven show none. Mode 2 restarts
    // unless both symbols are crowns, 24 - 1 = 23 times; mode 3 restarts only when there is no
    // crown; mode 1 never does.
    for (const auto& [mode, expected] : std::map<int, int>{{1, 0}, {2, 23}, {3, 7}}) {
        Game game;
        game.a.startautomatik = mode;
        int restarts = 0;
        for (int position = 0; position < 24; ++position) {
            game.stop_at(position);
            game.enter(36);
            game.run_to(79);
            restarts += game.tick() == 38;
        }
        EXPECT_EQ(restarts, expected) << "mode " << mode;
    }
}

TEST(Reels, StartRestartsOnceForFreeAndStopBringsTheStopsForward) {
    Game game;
    game.a.startautomatik = 2;
    game.tap(btn_aut_area);
    game.run_to(64);
    game.tap(btn_st_area);
    game.tap(btn_sto_area);
    EXPECT_EQ(game.run_to(38), 2);
    EXPECT_EQ(game.run_to(70), 32) << "the restart has dropped the stop request";
    game.tap(btn_sto_area);
    EXPECT_EQ(game.run_to(80), 2);
    game.tap(btn_sto_area);
    EXPECT_EQ(game.run_to(92), 6);
    // Steps 47 and 49 book 10 each, but not in a restart: had the second run been charged as well,
    // 160 would be left here.
    EXPECT_EQ(game.a.kredit(), 180);
    EXPECT_EQ(game.a.spiele, 1);
}

struct Verdict {
    int step = 100;
    int value = 0;
    int win_class = 0;
    int second_part = 0;
    std::string blink;

    // The tuple refers to the members instead of copying them, so it must not outlive its verdict.
    auto tied() const { return std::tie(step, value, win_class, second_part, blink); }
};

bool is_one_of(const std::string& symbol, std::initializer_list<std::string_view> symbols) {
    return std::find(symbols.begin(), symbols.end(), symbol) != symbols.end();
}

// The rules as the glass tells them, from the best win down; the machine works from the least up.
Verdict plain_win(const Zustand& z) {
    const int left = (z.w1 == "krone") + (z.w2 == "krone");
    const int right = (z.w3 == "krone") + (z.w4 == "krone");
    // Has a meaning only when both sides show a crown, and then runs from 0 to 2. Two crowns on
    // the left and one on the right give 1: class 8 with a crown in the middle, class 6 with "fr".
    const int extra = left + right - 2;
    if (left > 0 && right > 0 && z.w5 == "krone") {
        return extra == 2 ? Verdict{2340, 2, 10, 0, "7"} : Verdict{1281, 1, 7 + extra, 0, "krone"};
    }
    if (left > 0 && right > 0 && z.w5 == "fr") {
        return extra == 2 ? Verdict{2482, 2, 9, 0, "7"} : Verdict{2964, 1, 5 + extra, 0, "krone"};
    }
    // The highest value comes first because a middle crown completes any line: with 20 and 40 on
    // both sides, the win is 40.
    for (const int value : {190, 160, 90, 70, 40, 30, 20, 10}) {
        const std::string s = std::to_string(value);
        if (is_one_of(s, {z.w1, z.w2}) && is_one_of(s, {z.w3, z.w4}) &&
            is_one_of(z.w5, {s, "krone"})) {
            const int step = is_one_of(s, {"20", "40", "90", "190"}) ? 170 : 675;
            return {step, value, value <= 20 ? value / 10 : 0, 0, s};
        }
    }
    // The middle symbol pays alone only after the lines have failed; tested earlier, a crown that
    // completes a line of 40 would be judged as 20.
    if (is_one_of(z.w5, {"krone", "1010"})) return {170, 20, 2, 0, "1"};
    if (is_one_of(z.w5, {"10g", "fr"})) return {675, 10, 1, 0, "1"};
    if (z.w5 == "1010bonus") return {1011, 20, 3, 0, "1"};
    if (z.w5 == "10bonus") return {1146, 10, 4, 0, "1"};
    return {};
}

// In special games a win below the crown classes is raised to 200 in all, whole or split into 190
// + 10 or 160 + 40, and a gold field is raised even without a win. A line of 40 with 40 in the
// middle becomes 160 + 40 at step 675 with nine special games held, but an undivided 200 at step
// 2700 with ten.
Verdict expected_verdict(const Zustand& z) {
    Verdict win = plain_win(z);
    const bool nothing = win.value == 0 && z.feld != "gold";
    if (z.sonderspielzahl() <= 0 || win.win_class >= 5 || nothing) return win;

    // Classes 1 and 2 go with the plain values 10 and 20, which the raise replaces; the bonus
    // classes 3 and 4 outlast it.
    const int win_class = win.win_class >= 3 ? win.win_class : 0;
    const std::string blink = win.blink.empty() ? "1" : win.blink;
    const bool few = z.sonderspielzahl() < 10 && !z.ultra();
    if (is_one_of(z.w5, {"krone", "1010bonus", "1010"}) || (few && z.w5 == "20")) {
        return {170, 190, win_class, 10, blink};
    }
    if (few || is_one_of(z.w5, {"10g", "fr", "10bonus"})) return {675, 160, win_class, 40, blink};
    return {is_one_of(z.w5, {"20", "40", "90", "190"}) ? 2700 : 2750, 200, win_class, 0, blink};
}

TEST(WinEvaluation, JudgesAllStopsInEveryMode) {
    // The counts lie on both sides of the two limits, above 0 and below 10; the ultra case holds
    // only 3, yet must not be judged as few.
    for (const auto& [special_games, ultra] :
         {std::pair{0.0, 0}, {9.0, 0}, {10.0, 0}, {3.0, 1}, {-0.5, 0}}) {
        Game game;
        game.hold(1000, 200, special_games);
        game.a.ultra_sonderspiele = ultra;
        std::map<int, int> classes;
        // The number is read as three digits to base 24, the left reel lowest and the middle one
        // highest: 1000 is left 16, right 17, middle 1.
        for (int stops = 0; stops < 24 * 24 * 24; ++stops) {
            Automat& a = game.a;
            a.zufall_1a = stops % 24;
            a.zufall_1b = (a.zufall_1a + 1) % 24;
            a.zufall_3a = stops / 24 % 24;
            a.zufall_3b = (a.zufall_3a + 1) % 24;
            a.zufall_2a = stops / 24 / 24;
            // One machine serves all 13,824 rounds, so what the last round left in these fields
            // must go first.
            a.neustart_walze_mitte = a.risiko_vorgabe2 = a.bonus_u_links = a.bonus_u_rechts = 0;
            game.enter(96);
            const Verdict expected = expected_verdict(a);
            ASSERT_EQ(a.neustart_walze_mitte, ultra && expected.step == 100) << stops;

            game.enter(99);
            // The fields are copied before the tick that yields the step, as that tick already
            // enters the next step.
            Verdict actual{0, a.risiko_vorgabe, a.risikoleiter, a.risiko_vorgabe2, a.blinken};
            actual.step = game.tick();
            ASSERT_EQ(actual.tied(), expected.tied()) << stops << ", " << special_games << " held";
            ASSERT_EQ(a.bonus_u_links, ultra && is_one_of(a.w5, {"krone", "1010bonus", "1010"}));
            ASSERT_EQ(a.bonus_u_rechts, ultra && is_one_of(a.w5, {"10g", "fr", "10bonus"}));
            ++classes[actual.win_class];
        }
        // The left reel shows one crown at 16 positions and two at 1; the right one at 6 and 1.
        for (const int three : {5, 7}) EXPECT_EQ(classes[three], 16 * 6);
        // Two crowns left and one right, 1 * 6, or one left and two right, 16 * 1. The counts need
        // no further factor because the middle reel has a single crown and a single "fr".
        for (const int four : {6, 8}) EXPECT_EQ(classes[four], 16 + 6);
        for (const int five : {9, 10}) EXPECT_EQ(classes[five], 1);
    }
}

TEST(WinBlink, LightsOnlyTheWinningSymbols) {
    // The digits are places: 1 and 2 on the left reel, 3 and 4 on the right, 5 in the middle.
    const std::pair<const char*, const char*> cases[] = {
        {"", "12345"},    {"1", "5"},        {"20", "145"},      {"krone", ""},
        {"krone_L", "2"}, {"krone_R", "23"}, {"krone_M", "235"},
    };
    for (const auto& [code, expected] : cases) {
        Game game;
        for (const int position : {2, 7, 23})
            game.stop_at(position);  // 20, crown; crown, 20; crown
        game.enter(36);
        game.run_to(97);
        // The sequence is halted so that it cannot move on and replace the code under test; the
        // blinking runs on.
        game.a.ablauf.anhalten();
        game.a.blinken = code;
        game.tick(5);

        std::string lit;
        char place = '1';
        for (const char* name :
             {"w_pos_2_on", "w_pos_3_on", "w_pos_9_on", "w_pos_10_on", "w_pos_6_on"}) {
            // A blinking symbol is lit for two ticks in five, so five ticks in a row count 2
            // wherever they begin. With the empty code the symbols stay lit for all five.
            int ticks = 0;
            for (int i = 0; i < 5; ++i, game.tick()) ticks += game.shows(name);
            if (ticks == (*code != '\0' ? 2 : 5)) lit += place;
            ++place;
        }
        EXPECT_EQ(lit, expected) << code;
    }
}

}  // namespace
}  // namespace tirno
