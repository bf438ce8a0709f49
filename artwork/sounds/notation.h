// The notation of the scores. Time is counted in the machine's ticks, so a tune is written in the
// same numbers as the lamps that it accompanies.
//
// A line is a row of words, "what:ticks". A word without ticks is as long as the one before it,
// "-" is a rest, and "|" is only for the eye.
//
//   melody   "G4:2 C5 E5 | F#5:6 -:2"   notes with their octave; "x" is a drum beat
//   chords   "C:16 Am F:8 G7"           major, minor or seventh
//   figure   "1:4 * 5 *"                degrees above a chord's root (1 3 5 8 10 12 15), "*" for
//                                       the whole chord, "x" for a drum beat
#pragma once

#include <string_view>
#include <vector>

#include "voices.h"

namespace tirno::sounds {

struct Note {
    int tick;
    int ticks;
    int key;  // in semitones; middle C is 60
};

// What one voice plays in one sound.
struct Part {
    Voice voice;
    double level;  // measured loudness in decibels, against the other parts
    std::vector<Note> notes = {};
    int ticks = 0;
};

Part melody(Voice voice, double level, std::string_view line);

// Plays the figure over each chord, from its start and round again for as long as the chord
// lasts. Roots and whole chords lie in the octave from the note `lowest` upwards.
Part figure(Voice voice, double level, std::string_view chords, std::string_view lowest,
            std::string_view line);

// A drum's figure, which takes only its time from the chords.
Part beat(Voice drum, double level, std::string_view chords, std::string_view line);

Part octave_down(Part part);

}  // namespace tirno::sounds
