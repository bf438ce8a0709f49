// The long roads from end to end, through the replay rig. Every tick count is added up from the
// phases' timetables, and every script ends on the step that it names.

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <stdexcept>
#include <string>

#include "rig/replay.h"

namespace tirno {
namespace {

// A script with more to it than the rig knows: a line "expect STEP WORD..." wants the last tick to
// have entered the step, each "FIELD=VALUE" to hold, and each other word to be on its line.
void play(const std::string& script) {
    std::stringstream out;
    Replay replay(out);
    std::map<std::string, std::string> fields;
    std::string last_line;

    std::istringstream lines("tick 35\n" + script);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string word;
        if (!(words >> word) || word != "expect") {
            std::istringstream command(line);
            out.clear();
            replay.play(command);
            for (std::string printed; std::getline(out, printed);) {
                last_line = ' ' + printed + ' ';
                for (std::istringstream changes(printed); changes >> word;) {
                    fields[word.substr(0, word.find('='))] = word;
                }
            }
            continue;
        }
        while (words >> word) {
            if (const std::size_t sign = word.find('='); sign != word.npos) {
                ASSERT_EQ(fields[word.substr(0, sign)], word) << line;
            } else {
                ASSERT_NE(last_line.find(' ' + word + ' '), last_line.npos) << line << '\n'
                                                                            << last_line;
            }
        }
    }
}

// Plays one game up to its evaluation, on the stops of the left, the right and the middle reel.
std::string game(int left, int right, int middle) {
    std::string script = "random";
    for (const int position : {left, right, middle})
        script += ' ' + std::to_string(position / 24.0);
    return script +
           "\ntap btn_aut\ntick 7\nexpect 36 !walzen_start\ntap btn_aut\ntick 63\nexpect 99\n";
}

TEST(Replay, ALadderToItsTopAndTheUltraAward) {
    // A line of 40. Level 7 wins eight risks of 22 ticks each, draws 25, and doubles them.
    play("set risiko_automatik_links 7\n" + game(18, 15, 20) + R"(
        random .5 .5 .5 .5 .5 .5 .5 .5 .6 .5
        tick
        expect 170 risiko_vorgabe=40 muenzspeicher=4891 +r_40_on:r_40_on@40,554 !win
        tick 22
        expect 252 button_risiko=1
        tick 176
        expect 302 risiko_vorgabe=1 risiko_stufe=10
        tick 93
        expect 1927 risiko_vorgabe=2501 !stop !aussp_gross_stop
        tick 44
        expect 1975 risiko_vorgabe=5001
        tick 10
        expect 1985 sonderspiele=4761 ultra_sonderspiele=1 button_start=1
        tick 313
        expect 2298 -r_3s_rot +r_3s_blau:r_3s_blau@35,404 !win_50u_stop
        tick 197
        expect 30 sonderspiele=4761 muenzspeicher=4891 start_blinken=1)");
}

TEST(Replay, ThreeCrownsRaiseTheMiddleJackpotAndCashADisplay) {
    play("set display_jp_rechts 888\n" + game(2, 7, 23) + R"(
        random .55
        tick 72
        expect 1352 risikoleiter=7 jackpot_M_up=1 +tafel_rechts_on:tafel_rechts_on@545,129
        tick 105
        expect 3047 top_risks=2 display_jp_rechts=777
        tick 55
        expect 1499 !jackpot_eine_stufe_hoeher
        tick 29
        expect 30 jackpot_M=2 jackpot_M_up=0 muenzspeicher=4891)");
}

TEST(Replay, TheFullMiddleJackpotPaysTheBigDraw) {
    play("set jackpot_M 5\n" + game(23, 7, 23) + R"(
        random .91
        tick 72
        expect 1457 risikoleiter=8 jackpot_M=5 !jackpot_mitte_win
        tick 243
        expect 1729 risiko_vorgabe=10000 jackpot_M=1
        tick 18
        expect 352 sonderspiele=4811 -r_100sl_rot_on
        tick 218
        expect 30 ultra_sonderspiele=0)");
}

TEST(Replay, FiveCrownsRaiseTheRightJackpotAndThenPayIt) {
    play("set jackpot_R 4\nset jackpot_M 3\n" + game(23, 23, 23) + R"(
        random .55
        tick 72
        expect 1528 jackpot_R_up=1
        tick 202
        expect 2624 top_risks=3 jackpot_M=1
        tick 108
        expect 30 jackpot_R=5
        tick 5
        )" +
         game(23, 23, 23) + R"(
        tick 114
        expect 1985 jackpot_R=1 risiko_vorgabe=10001 sonderspiele=4811 ultra_sonderspiele=1)");
}

TEST(Replay, TheFullLeftJackpotPaysThreeTopRisksAndInASpecialGameItsTwoEuros) {
    play("set jackpot_L 5\nset sonderspiele 4712\n" + game(23, 23, 11) + R"(
        tick
        expect 2482 risikoleiter=9 muenzspeicher=5091 blinken=krone_L
        tick 113
        expect 2624 jackpot_L=1 top_risks=3
        tick 76
        expect 30 sonderspiele=4711)");
}

TEST(Replay, ASplitWinIsLostAndItsSecondPartPlayed) {
    play("set sonderspiele 4714\n" + game(1, 2, 1) + R"(
        expect 99 w5=20 risiko_vorgabe=190 risiko_vorgabe2=10
        tick 50
        expect 252
        random 0
        tap btn_rsk_rechts
        tick 2
        expect 315 !stop !snd_verloren
        tick 14
        expect 757 risiko_vorgabe=10 risiko_vorgabe2=0 sonderspiele=4713
        tap btn_sto
        tick 21
        expect 30 muenzspeicher=4901 sonderspiele=4713)");
}

TEST(Replay, ATopRiskIsKeptWhenLostOrTakenAndUsedUpWhenWon) {
    const std::string gamble = game(18, 15, 20) + "tick 51\nexpect 2886 tmp=40\n";
    play("set top_risks 2\n" + gamble + R"(
        random .8
        tap btn_rsk_links
        tick 18
        expect 30 top_risks=2 muenzspeicher=4891
        tick 5
        )" +
         gamble + R"(
        tick 128
        expect 2925 counter=13
        tick 27
        expect 30 top_risks=2 muenzspeicher=4911
        tick 5
        )" +
         gamble + R"(
        random .79
        tap btn_rsk_links
        tick 12
        expect 1985 top_risks=1 sonderspiele=4761 ultra_sonderspiele=1)");
}

// Plays a script after the start-up, and tells the face of a button at each of its ticks: '#' lit,
// '+' glowing, '.' dark.
std::string faces(const std::string& button, const std::string& script) {
    std::stringstream out;
    Replay replay(out);
    std::istringstream commands("tick 35\n" + script);
    replay.play(commands);

    std::string symbol;
    std::string seen;
    for (std::string line; std::getline(out, line);) {
        std::istringstream changes(line);
        for (std::string word; changes >> word;) {
            if (word.starts_with('+' + button + ':')) {
                symbol = word.substr(button.size() + 2, word.find('@') - button.size() - 2);
            }
        }
        seen += symbol.ends_with("_on") ? '#' : symbol.ends_with("_halb") ? '+' : '.';
    }
    return seen.substr(35);
}

// An enabled button flashes three ticks in seven; the flag is read once a pass, where a dark button
// skips its lit positions at once. Switched on, autostart stays lit; off, it winks once a second.
TEST(Replay, TheButtonLampsRunTheirLoops) {
    const struct {
        const char *what, *button, *script, *faces;
    } cases[] = {
        {"lit over two passes", "btn_sto", "set button_stop 1\ntick 17", "...###....###...."},
        {"both risk buttons as one", "btn_rsk_links", "set button_risiko 1\ntick 11",
         "...###....#"},
        {"both risk buttons as one", "btn_rsk_rechts", "set button_risiko 1\ntick 11",
         "...###....#"},
        {"dark all along", "btn_st", "tick 30", ".............................."},
        {"enabled just after a position 1", "btn_tei", "tick 4\nset button_teilen 1\ntick 10",
         ".......###...."},
        {"disabled in its lit ticks", "btn_st",
         "set button_start 1\ntick 4\nset button_start 0\ntick 14", "...###............"},
        {"autostart off", "btn_aut", "tick 42", "......+##+.................+##+..........."},
        {"autostart on", "btn_aut", "tap btn_aut\ntick 30", "......+#######################"},
        {"autostart on, then off", "btn_aut", "tap btn_aut\ntick 10\ntap btn_aut\ntick 25",
         "......+####+.................+##+.."},
    };
    for (const auto& c : cases) EXPECT_EQ(faces(c.button, c.script), c.faces) << c.what;
}

TEST(Replay, ABadCommandIsRefused) {
    for (const char* line :
         {"jump 30", "tick x", "tick -1", "random 1", "tap nose", "set nothing 1", "set vol loud",
          "set top_risks", "goto 0", "goto 3199"}) {
        EXPECT_THROW(play(line), std::invalid_argument) << line;
    }
}

}  // namespace
}  // namespace tirno
