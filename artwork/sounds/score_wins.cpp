// The fanfares and shows of the greater wins. The larger the prize, the more of the band plays.
#include "score.h"

namespace tirno::sounds {
namespace {

// The parts stand in columns, like the staves of a score.
// clang-format off

// A short fanfare, and from tick 29 one note for each 10 cents counted into the credit.
Score sonderspiele_win_2_euro() {
    const auto* chords = "C:12 F:8 G:9 C:20";
    return {s_sonderspiele_win_2_euro, loudness::tune - 1, {
        melody(lead,     0, "C5:2 E5 G5:4 E5:2 G5 | A5:4 F5:2 A5 | B5:4 D6:5 | C6:8 -:12"),
        figure(marimba, -2, "-:29 C:20", "C4",
               "1:1 3 5 8 | 3 5 8 10 | 5 8 10 12 | 8 10 12 15 | 12 15 12 15"),
        beat(shaker,   -20, chords, "x:4"),
        held_chords(chords),
        bass_line(chords, "1:4 5"),
    }};
}

// The rung blinks thirty times, and the marimba with it.
Score win_sonderspiele_2s() {
    const auto* chords = "-:1 C:16 F G C:14";
    return {s_win_sonderspiele_2s, loudness::fanfare, {
        melody(brass,    0, "G4:1 | C5:4 C5:2 C5 E5:4 G5 | A5:6 F5:2 A5:4 C6 | "
                            "B5:4 G5:2 A5 B5:4 D6 | C6:14"),
        figure(marimba, -7, chords, "F4", "8:2 5 10 5"),
        figure(keys,    -6, chords, "G3", "-:4 *:3 -:1"),
        beat(kick,     -11, chords, "x:8"),
        beat(snare,    -15, chords, "-:4 x"),
        melody(cymbal, -18, "-:49 x:14"),
        bass_line(chords, "1:6 -:2 5:6 -:2"),
    }};
}

// A polka to wait by. The lamps change at every second tick, with the shaker.
Score win_warten_ultra_start() {
    const auto* chords = "-:1 C:16 Am Dm G7 | C Am F D7 | G7:15";
    return {s_win_warten_ultra_start, loudness::tune, {
        melody(lead,   0, "-:1 E5:4 G5 E5:2 D5 C5:4 | E5 A5 E5:8 | F5:4 A5 F5:2 E5 D5:4 | "
                          "G5:6 F5:2 D5:8 | E5:4 G5 E5:2 D5 C5:4 | E5 A5 C6:8 | "
                          "A5:4 C6 A5:2 G5 F5:4 | F#5 A5 D6 C6 | B5 G5 A5 B5:3"),
        melody(bell,  -8, "-:27 A5:2 C6 E6 | -:26 G5:2 B5 D6 | -:26 A5:2 C6 E6 | -:47"),
        figure(keys,  -6, chords, "G3", "-:4 *:2 -"),
        beat(kick,   -13, chords, "x:8"),
        beat(shaker, -19, chords, "x:2"),
        bass_line(chords, "1:5 -:3 5:5 -:3"),
    }};
}

// Coins may still fall as it ends the waiting, so it is a little quieter than the other tunes.
Score win_warten_ultra_stop() {
    return {s_win_warten_ultra_stop, loudness::tune - 1, {
        melody(lead,  0, "C6:2 G5 C5:7"),
        melody(bell, -6, "E6:4 C6:7"),
        held_chords("C:4 C:7"),
        bass_line("C:11", "1:2 5 1:7"),
    }};
}

// Three calls, each higher than the last, as the crowns begin to blink at ticks 0, 22 and 43.
Score win_3_kronen() {
    const auto* chords = "C:6 C:16 | F:6 F:15 | G:6 G:8 C:14";
    const auto* call = "G4:2 G4 G4 C5:6 G4:2 E5:8 | A4:2 A4 A4 F5:6 C5:2 A5:7 | "
                       "B4:2 D5 G5 B5:4 A5:2 B5 C6:14";
    return {s_win_3_kronen, loudness::fanfare, {
        melody(brass,    0, call),
        figure(brass,   -6, chords, "G3", "*:16"),
        melody(bell,    -6, "C6:14 E6:2 G6:6 | C6:14 F6:2 A6:5 | D6:14 C6:2 E6 G6:10"),
        melody(timpani, -7, "C3:6 C3:16 | F2:6 F2:15 | G2:6 G2:2 G2 G2 G2 C3:14"),
        melody(cymbal, -17, "-:57 x:14"),
        bass_line(chords),
    }};
}

// The light falls down six rungs; from tick 8 the old level and the new take turns.
Score jackpot_eine_stufe_hoeher() {
    const auto* chords = "-:8 Ab:6 Bb C:9";
    return {s_jackpot_eine_stufe_hoeher, loudness::tune, {
        melody(bell,    -2, "-:1 G6 E6 C6 G5 E5 C5:23"),
        melody(lead,     0, "-:8 Eb5:2 Ab5:4 | F5:2 Bb5:4 | C6:9"),
        figure(marimba, -5, chords, "F4", "3:1 5"),
        held_chords(chords),
        bass_line(chords),
    }};
}

// Once for each top risk, so up to three times in a row.
Score win_top_risks_kurz() {
    const auto* chords = "C:8 F G:2 C:7";
    return {s_win_top_risks_kurz, loudness::fanfare - 1, {
        melody(brass,    0, "E5:2 E5 G5:4 | F5:2 F5 A5:4 | B5:2 C6:7"),
        figure(marimba, -6, chords, "F4", "5:1 8"),
        melody(snare,  -14, "x:2 x x:4 | x:2 x x:4 | x:2 x:7"),
        held_chords(chords),
        bass_line(chords, "1:4 5"),
    }};
}

// The whole band, under bells that ring with the lamp's twenty blinks.
Score triumph(Sound sound, std::string_view tune, std::string_view chords) {
    return {sound, loudness::triumph, {
        melody(brass,    0, tune),
        figure(brass,   -5, chords, "G3", "*:18"),
        figure(bell,    -7, chords, "F4", "8:2 10 12 15"),
        figure(timpani, -8, chords, "F2", "1:4 1:2 1:12"),
        beat(cymbal,   -17, chords, "x:18"),
        bass_line(chords),
    }};
}

// The march of the ultra special games: the brass has the tune, the lead its middle eight, and the
// last two bars climb to the triumph that follows.
Score win_50u_start() {
    const auto* chords = "-:1 C:16 G7:8 | C:16 F C G | C F G7 C | Am Em F C | Dm Am D7 G | Ab Bb";
    const auto* march = "-:1 C5:2 C5 C5:4 E5:2 E5 E5:4 | G5 F5:2 D5 | "
                        "E5:6 G5:2 C6:4 G5 | A5:6 G5:2 F5:4 A5 | G5 E5 C5 E5 | D5:12 G4:4 | "
                        "E5:6 G5:2 C6:4 G5 | A5:6 B5:2 C6:4 A5 | G5 B5 D6 B5 | C6:12 -:4 | "
                        "-:128 | Ab5:4 Ab5:2 Ab5 C6:8 | Bb5:4 Bb5:2 Bb5 D6:8";
    const auto* middle = "-:153 C6:4 B5:2 A5 E5:8 | B5:4 A5:2 G5 E5:8 | A5:4 G5:2 F5 C5:4 F5 | "
                         "E5 G5 C6:8 | D6:4 C6:2 A5 F5:8 | C6:4 B5:2 A5 E5:8 | F#5:4 A5 D6 C6 | "
                         "B5:8 G5 | -:32";
    return {s_win_50u_start, loudness::triumph, {
        melody(brass,    0, march),
        octave_down(melody(brass, -7, march)),
        melody(lead,    -1, middle),
        melody(bell,    -8, middle),
        figure(marimba, -9, chords, "C4", "8:2 12 10 12"),
        figure(keys,    -6, chords, "G3", "-:4 *:3 -:1"),
        beat(kick,     -10, chords, "x:8"),
        beat(snare,    -15, chords, "-:4 x - x:2 x"),
        beat(shaker,   -22, chords, "x:1"),
        melody(cymbal, -17, "-:25 x:64 x x x x:16 x"),
        bass_line(chords, "1:6 -:2 5:4 3"),
    }};
}

// clang-format on

}  // namespace

std::vector<Score> win_scores() {
    return {
        sonderspiele_win_2_euro(),
        win_sonderspiele_2s(),
        win_warten_ultra_start(),
        win_warten_ultra_stop(),
        win_3_kronen(),
        jackpot_eine_stufe_hoeher(),
        win_top_risks_kurz(),
        triumph(s_jackpot_mitte_win, "C5:2 E5 G5 C6:6 | Ab5:2 Ab5 C6:4 | Bb5:2 Bb5 D6:4 | E6:14",
                "C:12 Ab:8 Bb C:14"),
        win_50u_start(),
        triumph(s_win_50u_stop, "E6:5 C6:2 G5 E5 G5:6 | A5:4 B5 | C6:17", "C:17 F:4 G C:17"),
    };
}

}  // namespace tirno::sounds
