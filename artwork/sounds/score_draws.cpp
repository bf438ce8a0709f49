// The draws. In each the marimba plays the lamp run, one note for each lamp, and so the length of
// the run's cycle is the tune's metre. A run can be cut off at any tick by its result.
#include "score.h"

namespace tirno::sounds {
namespace {

// The parts stand in columns, like the staves of a score.
// clang-format off

// The herald of most draws: the lamps fill and then blink. Before the big draw it plays four times
// in a row, so its end leads back into its start.
Score bonus_sprung() {
    const auto* chords = "-:1 G:6 C F G:9";
    return {s_bonus_sprung, loudness::tune, {
        melody(marimba,  -1, "-:1 D5 E5 F5 G5 A5 B5 | C6:2 E5 G5 | F5 A5 C6 | B5 G5 D5 B4:3"),
        melody(lead,      0, "-:7 E5:4 G5:2 | A5:4 F5:2 | G5 B5 D6:5"),
        beat(shaker,    -19, chords, "x:2"),
        held_chords(chords),
        bass_line(chords, "1:4 1:2"),
    }};
}

// Five lamps fill, nine times over.
Score aussp_klein_start() {
    const auto* chords = "-:1 C:10 Am F G G7:5";
    return {s_aussp_klein_start, loudness::signal + 1, {
        figure(marimba,  0, chords, "C4", "1:1 3 5 8 10"),
        melody(bell,    -3, "-:1 G5:5 E5 | A5 E5 | A5 C6 | B5 G5 | D6"),
        beat(shaker,   -20, chords, "x:5"),
        bass_line(chords, "1:5 5"),
    }};
}

// Level 2, 4, 3, 5: the figure jumps as the lamp does.
Score bonus_aussp_start() {
    const auto* chords = "C:16 Am F Dm:8 D7 G:11";
    return {s_bonus_aussp_start, loudness::signal + 1, {
        figure(marimba,  0, chords, "C4", "1:2 5 3 8"),
        melody(lead,    -2, "G5:6 E5:2 G5:4 C6 | A5:12 E5:4 | A5:6 F5:2 A5:4 C6 | D6:8 C6 | B5:11"),
        beat(shaker,   -19, chords, "-:4 x:2 x"),
        bass_line(chords, "1:6 1:2 5:4 1"),
    }};
}

// Six lamps fill, seven and a half times.
Score aussp_start_start() {
    const auto* chords = "-:1 Am:12 F Dm G:9";
    return {s_aussp_START_start, loudness::tune, {
        figure(marimba,  0, chords, "C4", "1:1 3 5 8 10 12"),
        melody(lead,    -1, "-:1 E5:4 A5:2 C6:6 | F5:4 A5:2 C6:6 | F5:4 A5:2 D6:6 | B5 D6:3"),
        beat(kick,     -12, chords, "x:6"),
        beat(shaker,   -18, chords, "x:4 x:2"),
        bass_line(chords, "1:4 1:2 5:4 1:2"),
    }};
}

// Seven lamps fill, seven times, and stand for two ticks.
Score aussp_orange_start() {
    const auto* chords = "-:1 Dm:14 Em F G:9";
    return {s_aussp_orange_start, loudness::tune, {
        figure(marimba,  0, chords, "C4", "1:1 3 5 8 10 12 15"),
        melody(brass,   -1, "-:1 D5:4 F5:3 A5:7 | E5:4 G5:3 B5:7 | F5:4 A5:3 C6:7 | D6:9"),
        beat(kick,     -12, chords, "x:7"),
        beat(snare,    -16, chords, "-:4 x:3"),
        bass_line(chords, "1:4 5:3"),
    }};
}

// Three fours to the bar suit both the twelve lamps of the big draw and the four of the ultra draw.
Score aussp_gross_start() {
    const auto* chords = "-:1 Am:12 F Dm D7 G:15";
    return {s_aussp_gross_start, loudness::tune + 1, {
        figure(marimba, -1, chords, "C4", "1:1 3 5 8 | 3 5 8 10 | 5 8 10 12"),
        melody(brass,    0, "-:1 A4:8 C5:4 | C5:8 F5:4 | D5:8 F5:4 | F#5:8 A5:4 | G5 B5 D6:7"),
        figure(timpani, -9, chords, "F2", "1:12"),
        melody(snare,  -15, "-:37 x:4 x x | x:2 x x x x:1 x x x x x x"),
        held_chords(chords),
        bass_line(chords, "1:4"),
    }};
}

// The short answer to a small run. The result blinks on the odd ticks.
Score result(Sound sound, std::string_view tune, std::string_view chords) {
    return {sound, loudness::tune, {
        melody(bell, 0, tune),
        octave_down(melody(lead, -4, tune)),
        held_chords(chords),
        bass_line(chords),
    }};
}

// The answer to a run for special games, over twelve blinks.
Score grand_result(Sound sound, std::string_view tune, std::string_view chords) {
    return {sound, loudness::fanfare, {
        melody(brass,    0, tune),
        melody(bell,    -8, tune),
        figure(timpani, -8, chords, "F2", "1:10"),
        melody(cymbal, -17, "-:15 x:10"),
        held_chords(chords),
        bass_line(chords),
    }};
}

// clang-format on

}  // namespace

std::vector<Score> draw_scores() {
    return {
        bonus_sprung(),
        aussp_klein_start(),
        result(s_aussp_klein_stop, "G5:1 C6:2 G5 E6 C6:7", "C:14"),
        bonus_aussp_start(),
        result(s_bonus_aussp_stop, "C6:2 E6 G6:7", "C:11"),
        aussp_start_start(),
        // This one also serves the split, which takes only ten ticks.
        result(s_aussp_START_stop, "G6:1 E6:2 D6 C6:5", "C:3 G:2 C:5"),
        aussp_orange_start(),
        grand_result(s_aussp_orange_stop, "G5:1 C6:4 G5:2 E5 | A5:4 B5:2 | C6:10",
                     "C:9 F:4 G:2 C:10"),
        aussp_gross_start(),
        grand_result(s_aussp_gross_stop, "G4:1 C5:2 E5 G5 | Ab5:4 Bb5 | C6:10", "C:7 Ab:4 Bb C:10"),
    };
}

}  // namespace tirno::sounds
