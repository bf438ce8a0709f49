// The decisions on a ladder, by hand and by the machine.

#include "machine/game.h"

namespace tirno {
namespace {

// Sets the machine on a ladder at the given step with value at stake, so a test begins at the
// decision without playing for the win.
struct Ladder : Game {
    Ladder(int entry, int value) {
        a.start_game = 1;
        a.risiko_vorgabe = value;
        enter(entry);
    }
};

TEST(Ladder, ATakeBeatsARiskAndASecondRiskDrawsAgain) {
    Ladder taken(252, 90);
    taken.draw(0);
    taken.tap(btn_rsk_links_area);
    taken.tap(btn_sto_area);
    // The take comes after the risk and still wins: two ticks lead to 335, and the 90 joins a
    // credit of 200, heard as nine coins of 10.
    EXPECT_EQ(taken.run_to(335), 2);
    taken.run_to(30);
    EXPECT_EQ(taken.a.kredit(), 290);
    EXPECT_EQ(taken.heard("snd_coins"), 9);

    Ladder risked(757, 70);
    // Both taps fall before any tick, so the second draw replaces the first: 0 loses, 50 wins, and
    // 70 becomes 160.
    for (const int r : {0, 50}) {
        risked.draw(r);
        risked.tap(btn_rsk_links_area);
    }
    risked.run_to(807);
    EXPECT_EQ(risked.a.risiko_vorgabe, 160);
}

TEST(Ladder, SplitsBookTheDifferenceDownToTheLowestSpecialRung) {
    for (const auto& [entry, value, booked] : {std::tuple{252, 5000, 47}, {757, 4000, 38}}) {
        Ladder game(entry, value);
        // Going from 5000 over 2500, 1200 and 600 to 300 books 25 + 13 + 6 + 3 = 47 special games;
        // the last 3 come only with the take.
        while (game.a.button_teilen == 1) {
            game.tap(btn_tei_area);
            game.run_to(entry + 50);
        }
        EXPECT_EQ(game.a.sonderspielzahl(), booked);
        game.run_to(30);
        EXPECT_EQ(game.a.sonderspielzahl(), value / 100) << "the rest is taken by itself";
    }
}

TEST(Ladder, TheAutoRiskClimbsAsFarAsItsLevel) {
    const int special_games_by_level[] = {0, 3, 6, 12, 25, 50};
    for (int level = 0; level <= 5; ++level) {
        Ladder game(252, 20);
        game.a.risiko_automatik_links = level;
        // The right side is set to another level so that reading the wrong preset would show.
        game.a.risiko_automatik_rechts = 7;
        for (int i = 0; i < 9; ++i) game.draw(50);
        game.run_to(30);
        EXPECT_EQ(game.a.sonderspielzahl(), special_games_by_level[level]);
        // At level 0 the 20 goes to the credit; from level 1 on the win is paid in special games
        // alone.
        EXPECT_EQ(game.a.kredit(), level == 0 ? 220 : 200);
    }
}

TEST(Ladder, UltraGamesSkipARungWithTheBonusAndTakeTheLastAtOnce) {
    Ladder game(757, 160);
    game.hold(1000, 200, 5);
    game.a.ultra_sonderspiele = game.a.bonus_u_rechts = 1;
    game.tick();
    EXPECT_TRUE(game.shows("pfeil_rechts_on"));
    EXPECT_TRUE(game.shows("r_5s_blau_on"));
    for (const int value : {500, 1000, 2000, 4000}) {
        game.draw(50);
        game.tap(btn_rsk_rechts_area);
        game.run_to(809);
        EXPECT_EQ(game.a.risiko_vorgabe, value);
    }
    // Nothing is tapped here: 4000 is the top, so the machine takes it by itself.
    EXPECT_EQ(game.run_to(840), 2);
}

// After the lowest draw, top risks held are shown unless special games are held too.
TEST(Ladder, TheLowestDrawShowsTheTopRisksOnlyWithoutSpecialGames) {
    // -0.5 stands for a count below zero, which holds no special games.
    for (const auto& [special_games, shown] : {std::pair{0.0, true}, {-0.5, true}, {3.0, false}}) {
        Ladder game(190, 10);
        game.hold(1000, 200, special_games);
        game.a.top_risks = 1;
        game.draw(0);
        game.run_to(251);
        EXPECT_EQ(game.tick() == 2858, shown) << special_games;
    }
}

TEST(Ladder, StartIsOfferedOnThreeRungsAndServedInTheSecondHalf) {
    for (const int value : {190, 300, 600, 1200, 2500, 5000}) {
        Ladder game(252, value);
        game.run_to(302);
        // The amounts just outside, 300 and 5000, are in the list to pin both ends of the range.
        const bool offered = value >= 600 && value <= 2500;
        ASSERT_EQ(game.a.button_start, offered) << value;
        if (!offered) continue;
        game.tap(btn_st_area);
        EXPECT_EQ(game.run_to(570), 7);
    }
}

}  // namespace
}  // namespace tirno
