// Reads the notation into notes. A word that it does not know stops the bake.
#include "notation.h"

#include <algorithm>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>

namespace tirno::sounds {
namespace {

constexpr int octave = 12;

template <typename Meaning>
using Vocabulary = std::map<std::string, Meaning>;

// Each black key has one spelling: "Eb" is known, but "D#" stops the bake.
const Vocabulary<int> pitch_classes = {
    {"C", 0},  {"C#", 1}, {"D", 2},  {"Eb", 3}, {"E", 4},   {"F", 5},
    {"F#", 6}, {"G", 7},  {"Ab", 8}, {"A", 9},  {"Bb", 10}, {"B", 11},
};

// In semitones above the root.
const Vocabulary<std::vector<int>> chord_kinds = {
    {"", {0, 4, 7}},
    {"m", {0, 3, 7}},
    {"7", {0, 4, 7, 10}},
};

// A degree's place among the notes of the triad, counted on through the octaves.
const Vocabulary<int> degrees = {
    {"x", 0}, {"1", 0}, {"3", 1}, {"5", 2}, {"8", 3}, {"10", 4}, {"12", 5}, {"15", 6},
};

template <typename Meaning>
const Meaning& look_up(const Vocabulary<Meaning>& vocabulary, const std::string& word) {
    const auto found = vocabulary.find(word);
    if (found == vocabulary.end()) throw std::runtime_error("no such notation: " + word);
    return found->second;
}

struct Word {
    std::string text;
    int ticks;

    bool is_rest() const { return text == "-"; }
};

// The length carries over from word to word: "G4:2 C5 E5" gives three words of 2 ticks. The first
// word must state its own, and a length of 0 or less throws, so time moves on with every word.
std::vector<Word> words_of(std::string_view line) {
    std::vector<Word> words;
    std::string unbarred(line);
    std::ranges::replace(unbarred, '|', ' ');
    std::istringstream stream(unbarred);
    int ticks = 0;
    for (std::string word; stream >> word;) {
        const auto colon = word.find(':');
        if (colon != std::string::npos) ticks = std::stoi(word.substr(colon + 1));
        if (ticks <= 0) throw std::runtime_error("no length for " + word);
        words.push_back({word.substr(0, colon), ticks});
    }
    return words;
}

// The name of a note or a chord: "F#" and what follows it.
struct Name {
    int pitch_class;
    std::string suffix;
};

Name split(const std::string& name) {
    // The search starts after the letter, so "Bb7" splits into "Bb" and "7"; a bare "C" leaves an
    // empty suffix, which as a chord means major.
    const auto end = std::min(name.find_first_not_of("#b", 1), name.size());
    return {look_up(pitch_classes, name.substr(0, end)), name.substr(end)};
}

int key_of(const std::string& note) {
    if (note == "x") return 0;
    const auto [pitch_class, number] = split(note);
    // C4 gives 0 + 12 * 5 = 60, and F#5 gives 6 + 12 * 6 = 78.
    return pitch_class + octave * (std::stoi(number) + 1);
}

std::vector<int> keys_of(const Word& word, const Word& chord, int lowest) {
    if (word.is_rest() || chord.is_rest()) return {};
    // Moves a key into the octave from `lowest` upwards. The ten added octaves keep the remainder
    // from going negative.
    const auto fold = [lowest](int key) { return lowest + (key + 10 * octave - lowest) % octave; };
    const auto [root, kind] = split(chord.text);
    std::vector<int> keys = look_up(chord_kinds, kind);
    if (word.text != "*") {
        const int place = look_up(degrees, word.text);
        // Only the root is folded, so degrees can climb out of the octave. Over G7 from C4, "10"
        // has place 4: 67 + 4 + 12 = 83. The remainder by 3 leaves out the seventh.
        return {fold(root) + keys[place % 3] + octave * (place / 3)};
    }
    // Here each note is folded by itself, which may invert the chord: G7 from C4 becomes 67, 71,
    // 62, 65.
    for (int& key : keys) key = fold(root + key);
    return keys;
}

}  // namespace

Part melody(Voice voice, double level, std::string_view line) {
    Part part{voice, level};
    for (const Word& word : words_of(line)) {
        if (!word.is_rest()) part.notes.push_back({part.ticks, word.ticks, key_of(word.text)});
        // A rest adds no note but still takes its time.
        part.ticks += word.ticks;
    }
    return part;
}

// `part.ticks` is the running clock, and the figure restarts at its first word with each chord.
// The line must hold at least one word, or the remainder below would divide by zero.
Part figure(Voice voice, double level, std::string_view chords, std::string_view lowest,
            std::string_view line) {
    const std::vector<Word> words = words_of(line);
    const int lowest_key = key_of(std::string(lowest));
    Part part{voice, level};
    for (const Word& chord : words_of(chords)) {
        const int end = part.ticks + chord.ticks;
        for (std::size_t i = 0; part.ticks < end; ++i) {
            const Word& word = words[i % words.size()];
            // The chord's end cuts the last word short: under a chord of 6 ticks, words of 4 last
            // 4 and then 2.
            const int ticks = std::min(word.ticks, end - part.ticks);
            for (const int key : keys_of(word, chord, lowest_key)) {
                part.notes.push_back({part.ticks, ticks, key});
            }
            part.ticks += ticks;
        }
    }
    return part;
}

Part beat(Voice drum, double level, std::string_view chords, std::string_view line) {
    // An "x" becomes the chord's root from C4 upwards, so a voice that uses its pitch would follow
    // the chords. A rest among the chords silences the drum too.
    return figure(drum, level, chords, "C4", line);
}

Part octave_down(Part part) {
    for (Note& note : part.notes) note.key -= octave;
    return part;
}

}  // namespace tirno::sounds
