// Every draw's table over all 101 values of `zufall`, and the lamp shows that lead to the draws.

#include <functional>
#include <map>

#include "core/lampen.h"
#include "machine/game.h"

namespace tirno {
namespace {

// The result for each range of `zufall`, by the range's last value.
using Table = std::map<int, int>;

// One draw to check: the step that makes it, the state it starts from, and the result expected for
// each value of `zufall`. The member pointer names the field that receives the result, which for
// most rows is the same `risiko_vorgabe` that held the value in play.
struct Draw {
    int step;
    int value_in_play;
    Table table;
    int ultra = 0;
    int top_risks = 0;
    int Zustand::*result = &Zustand::risiko_vorgabe;
};

// Gives single values of `zufall` a result of their own by splitting the range around them. With
// {70, 300} and the exception {66, 1}, 0-65 stay 300, 66 gives 1, and 67-70 stay 300 through the
// old key. The table needs a key at or above each exception, or lower_bound has nothing to point
// at.
Table with(Table table, const Table& exceptions) {
    for (const auto& [zufall, result] : exceptions) {
        // This has to come before the write below, which would make lower_bound find the
        // exception's own result. An existing key at zufall - 1 already ends the lower range and
        // is left as it is.
        table.try_emplace(zufall - 1, table.lower_bound(zufall)->second);
        table[zufall] = result;
    }
    return table;
}

TEST(Draws, FollowTheirTables) {
    const Table start_left{{70, 300}, {80, 600}, {95, 1200}, {98, 2500}, {100, 5000}};
    const Table start_right{{70, 200}, {80, 500}, {95, 1000}, {98, 2000}, {100, 4000}};
    const Table bar{{40, 2}, {80, 3}, {95, 4}, {100, 5}};
    const Table orange_right{{50, 200},  {60, 500},  {75, 1000},
                             {88, 2000}, {98, 4000}, {100, 10000}};
    const Table orange_left{{50, 300}, {60, 600}, {75, 1200}, {88, 2500}, {98, 5000}, {100, 10000}};
    const Table big_in_ultra{{25, 1000}, {50, 1200}, {65, 2000},  {80, 2500},
                             {86, 4000}, {88, 5000}, {90, 10000}, {100, 10001}};
    Table big{{92, 10001}, {94, 2001}, {96, 2501}, {98, 4001}, {100, 5001}};
    // insert() keeps keys that are already there, so 100 stays 5001 here although the ultra table
    // has 10001. Thus 91 and 92 give 10001, while 99 and 100 give 5001.
    big.insert(big_in_ultra.begin(), big_in_ultra.end());

    std::vector<Draw> draws = {
        {237, 20, {{70, 20}, {80, 40}, {95, 90}, {98, 190}, {100, 300}}},
        {742, 10, {{70, 10}, {80, 30}, {95, 70}, {98, 160}, {100, 200}}},
        {1135, 0, bar, 0, 0, &Zustand::bonusleiste_links},
        {1270, 0, bar, 0, 0, &Zustand::bonusleiste_rechts},
        {1704, 1, with(big, {{55, 2}})},
        {1704, 1, big, 0, 1},
        {1704, 1, big_in_ultra, 1},
        {1927, 1, {{50, 2001}, {80, 2501}, {95, 4001}, {100, 5001}}},
    };
    for (const Draw& orange : {Draw{1432, 1, orange_right}, Draw{1810, 1, orange_left}}) {
        // These two exceptions apply with and without ultra, but drop out once `top_risks` is 2.
        const Table with_top_risks = with(orange.table, {{55, 2}, {66, 2}});
        draws.push_back({orange.step, 1, orange.table, 0, 2});
        draws.push_back({orange.step, 1, with_top_risks, 0});
        draws.push_back({orange.step, 1, with_top_risks, 1});
    }
    // A higher value in play removes the lowest results, and the next one takes over their range:
    // from 1200, 0-80 all give 600. From 5000 the full table is back.
    for (const Draw& start : std::vector<Draw>{
             {646, 600, start_left},
             {646, 1200, {{80, 600}, {95, 1200}, {98, 2500}, {100, 5000}}},
             {646, 2500, {{95, 1200}, {98, 2500}, {100, 5000}}},
             {646, 5000, start_left},
             {996, 500, start_right},
             {996, 1000, {{80, 500}, {95, 1000}, {98, 2000}, {100, 4000}}},
             {996, 2000, {{95, 1000}, {98, 2000}, {100, 4000}}},
         }) {
        draws.push_back({start.step, start.value_in_play, with(start.table, {{66, 1}})});
        draws.push_back({start.step, start.value_in_play, start.table, 1});
    }

    Game game;
    for (const Draw& draw : draws) {
        for (int zufall = 0; zufall <= 100; ++zufall) {
            // The draw may overwrite its own starting value, so the state is set anew for each
            // `zufall`.
            game.a.risiko_vorgabe = draw.value_in_play;
            game.a.ultra_sonderspiele = draw.ultra;
            game.a.top_risks = draw.top_risks;
            game.draw(zufall);
            game.enter(draw.step);
            // Shows that the step used the number queued for it, so that the result below belongs
            // to this `zufall`.
            ASSERT_EQ(game.a.zufall, zufall);
            // lower_bound finds the first range whose last value is not below `zufall`: 71 falls
            // under the key 80.
            ASSERT_EQ(game.a.*draw.result, draw.table.lower_bound(zufall)->second)
                << "step " << draw.step << " from " << draw.value_in_play << ", zufall " << zufall;
        }
    }
}

TEST(Draws, TheLowestWinJumpsFromFiftyOn) {
    Game game;
    for (const auto& [step, value] : {std::pair{251, 20}, {756, 10}}) {
        for (int zufall = 0; zufall <= 100; ++zufall) {
            game.a.risiko_vorgabe = value;
            game.draw(zufall);
            game.enter(step);
            // enter() has already made the draw, and this tick shows where it leads: at step 251,
            // 49 goes on to 252 and 50 jumps to 661.
            ASSERT_EQ(game.tick(), zufall >= 50 ? 661 : step + 1) << zufall;
        }
    }
}

TEST(Draws, ATapCutsEachRunShortButNotBeforeItBegins) {
    const struct {
        int start, end;
        Rect button;
        int ticks_to_end;
    } runs[] = {
        {191, 237, btn_sto_area, 2},         {696, 742, btn_rsk_links_area, 2},
        {415, 559, btn_st_area, 2},          {600, 646, btn_rsk_rechts_area, 2},
        {950, 996, btn_sto_area, 2},         {1060, 1135, btn_sto_area, 3},
        {1195, 1270, btn_rsk_links_area, 3}, {1380, 1432, btn_sto_area, 2},
        {1758, 1810, btn_sto_area, 2},       {1528, 1640, btn_st_area, 2},
        {1640, 1704, btn_sto_area, 2},       {1863, 1927, btn_sto_area, 2},
        {1985, 2298, btn_st_area, 2},
    };
    for (const auto& run : runs) {
        SCOPED_TRACE(run.start);
        Game game;
        // Set before the run is entered, this must not shorten it: 191 to 237 still takes all 46
        // ticks. Only the tap after the second entry cuts it to 2.
        game.a.abstoppen = 1;
        game.enter(run.start);
        EXPECT_EQ(game.run_to(run.end), run.end - run.start);
        game.enter(run.start);
        game.tap(run.button);
        EXPECT_EQ(game.run_to(run.end), run.ticks_to_end);
    }
}

std::string lit_lamps(const Automat& a) {
    std::string lit;
    for (const Lampe& lamp : alle_lampen) {
        // A lamp counts once, whether its red or its blue picture is shown. Names come in the
        // order of `alle_lampen`, which the expected texts have to follow.
        if (!a.bilder[lamp.rot].shown && !a.bilder[lamp.blau].shown) continue;
        lit += (lit.empty() ? "" : " ") + std::string(lamp.name);
    }
    return lit;
}

// One moment of each show, chosen where a twin differs or a count could be out by one.
TEST(Shows, LightTheRightLampsAtTheRightStep) {
    const struct {
        int from, value, at;
        const char* lit;
    } moments[] = {
        {100, 0, 112, "r_100sl r_100sr"},
        {100, 0, 121, "r_20 r_10"},
        {190, 20, 234, "r_20 r_40 r_90"},
        {252, 5000, 293, "r_20u r_25u r_40u r_50u"},
        {757, 160, 773, "r_2s"},
        {757, 160, 803, "r_00_R"},
        {335, 10000, 348, "r_100sl"},
        {415, 0, 557, "r_40 r_190 r_6s r_25s r_100sl r_30 r_160 r_5s r_20s r_100sr r_20u r_50u"},
        {570, 2500, 577, "r_12s r_25s r_50s r_25u r_50u"},
        {920, 1000, 927, "r_5s r_10s r_20s r_40s r_20u r_40u"},
        {570, 1200, 645, "r_6s r_12s"},
        {661, 10, 673, "r_30"},
        {1011, 20, 1056, "r_20 r_40 r_90 r_190"},
        {1195, 0, 1269, "bonusstufe_R_4w"},
        {1352, 1, 1423, "tafel_rechts display_ausloesung_R"},
        {1730, 1, 1806, "r_3s r_6s r_12s r_25s r_50s tafel_links"},
        {1499, 0, 1505, "r_3s r_2s"},
        {1640, 1, 1703, "r_20s"},
        {1835, 1, 1926, "r_40u"},
        {2750, 200, 2798, "r_40 r_160"},
        {2800, 190, 2808, ""},
        {2829, 160, 2837, "r_40 r_160"},
        {2858, 20, 2878, "r_25u r_50u"},
        {2933, 10, 2954, "r_20u r_40u r_50u"},
    };
    for (const auto& moment : moments) {
        // A new machine for each moment keeps lamps lit by one show out of the next. The whole
        // text is compared, so a lamp too many fails as well as one missing.
        Game game;
        game.a.start_game = 1;
        game.a.risiko_vorgabe = moment.value;
        game.a.springen(moment.from);
        game.run_to(moment.at);
        EXPECT_EQ(lit_lamps(game.a), moment.lit) << "step " << moment.at;
    }
}

}  // namespace
}  // namespace tirno
