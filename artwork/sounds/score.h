// A score says what one sound plays, for how long and how loud. Everything is in C major: a tune
// that waits for a result ends on G, and the result answers in C.
#pragma once

#include <string_view>
#include <vector>

#include "assets/sounds.h"
#include "notation.h"

namespace tirno::sounds {

// One way of playing a score. Each take of a sound also draws its own chance for every note.
struct Take {
    double cents = 0;     // by which every note is raised
    double decibels = 0;  // by which the whole is louder than the score says
};

struct Score {
    Sound sound;  // Every part fills exactly the sound's ticks; only the ring of the last notes is
                  // over.
    double loudness;  // of the loudest moment, in LUFS
    std::vector<Part> parts;
    std::vector<Take> takes = {Take{}};  // as many as the sound library gives the sound
};

// What is heard in every game stays in the background, and a win grows with its prize.
namespace loudness {
inline constexpr double background = -28;
inline constexpr double signal = -24;
inline constexpr double tune = -22;
inline constexpr double fanfare = -20;
inline constexpr double triumph = -19;
}  // namespace loudness

// The plainest accompaniment: each chord once, on the piano and in the bass.
inline Part held_chords(std::string_view chords) {
    return figure(keys, -6, chords, "G3", "*:32");
}

inline Part bass_line(std::string_view chords, std::string_view line = "1:32") {
    return figure(bass, -5, chords, "F2", line);
}

std::vector<Score> machine_scores();
std::vector<Score> ladder_scores();
std::vector<Score> draw_scores();
std::vector<Score> win_scores();

}  // namespace tirno::sounds
