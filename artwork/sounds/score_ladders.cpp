// The sounds of the risk ladders: the pulse that climbs with the stake, and the ways onto a ladder
// and off it.
#include <string>

#include "score.h"

namespace tirno::sounds {
namespace {

// The parts stand in columns, like the staves of a score.
// clang-format off

// The high tone sounds while the next rung is lit, the low one while the zero is.
struct Pulse {
    Sound target;
    Sound zero;
    std::string high;
    std::string low;
    std::string chord;
};

const Pulse pulses[] = {
    {s_risiko_20,           s_risiko_20b,           "G4", "C4", "C"},
    {s_risiko_40,           s_risiko_40b,           "A4", "D4", "Dm"},
    {s_risiko_90,           s_risiko_90b,           "B4", "E4", "Em"},
    {s_risiko_190,          s_risiko_190b,          "C5", "F4", "F"},
    {s_risiko_300,          s_risiko_300b,          "D5", "G4", "G"},
    {s_risiko_600,          s_risiko_600b,          "E5", "A4", "Am"},
    {s_risiko_1200,         s_risiko_1200b,         "F5", "B4", "G7"},
    {s_risiko_2500,         s_risiko_2500b,         "G5", "C5", "C"},
    {s_risiko_5000,         s_risiko_5000b,         "A5", "D5", "D7"},
    {s_risiko_ultra_auf_50, s_risiko_ultra_auf_50b, "B5", "F5", "G7"},
};

Score half_pulse(Sound sound, double level, const std::string& note, const std::string& chord,
                 std::string_view bass_note) {
    return {sound, level, {
        melody(lead,     0, note + ":4 -:1"),
        melody(marimba, -7, note + ":5"),
        figure(keys,    -9, chord + ":5", "E3", "*:3 -:2"),
        bass_line(chord + ":5", bass_note),
    }};
}

Score win() {
    const auto* chords = "C:6 F:4 G:2 C:8";
    const auto* tune = "E5:2 G5 E5 A5:4 B5:2 C6:8";
    return {s_win, loudness::tune, {
        melody(lead,  0, tune),
        melody(bell, -8, tune),
        held_chords(chords),
        bass_line(chords),
    }};
}

// The upper and the lower lamp take turns at every tick.
Score win_sprung() {
    const auto* chords = "F:4 G C:6";
    return {s_win_sprung, loudness::tune, {
        melody(lead,     0, "A4:4 B4 C5:2 C6:4"),
        figure(marimba, -2, chords, "F4", "8:1 5"),
        bass_line(chords),
    }};
}

// The value blinks on the odd ticks, and the first coin falls at tick 15.
Score snd_nehmen() {
    const auto* chords = "-:1 C:6 G7:4 C";
    return {s_snd_nehmen, loudness::signal, {
        melody(bell,     0, "E6:1 G6:4 E6:2 F6 D6 C6:4"),
        melody(marimba, -3, "C5:1 E5:4 C5:2 D5 B4 E5:4"),
        held_chords(chords),
        bass_line(chords),
    }};
}

// One step down for each of the zero's five blinks, over before the next game starts.
Score snd_verloren() {
    const auto* chords = "Am:4 E Am:6";
    return {s_snd_verloren, loudness::signal, {
        melody(sigh, 0, "E5:2 D5 C5 B4 A4:6"),
        held_chords(chords),
        bass_line(chords),
    }};
}

// clang-format on

}  // namespace

std::vector<Score> ladder_scores() {
    std::vector<Score> scores = {win(), win_sprung(), snd_nehmen(), snd_verloren()};
    double level = loudness::signal - 1;
    for (const Pulse& pulse : pulses) {
        scores.push_back(half_pulse(pulse.target, level, pulse.high, pulse.chord, "1:4 -:1"));
        scores.push_back(half_pulse(pulse.zero, level - 1, pulse.low, pulse.chord, "5:3 -:2"));
        level += 0.3;
    }
    return scores;
}

}  // namespace tirno::sounds
