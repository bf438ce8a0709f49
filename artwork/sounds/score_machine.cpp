// The sounds of every game: reels, coins and the machine's two small signals.
#include <iterator>

#include "score.h"

namespace tirno::sounds {
namespace {

// The parts stand in columns, like the staves of a score.
// clang-format off

// Left alone, the reels stop after 24, 44 and 56 ticks. The stop button can have them all standing
// after 36, and by then only a murmur is left.
Score walzen_start() {
    return {s_walzen_start, loudness::background, {
        melody(relay, -1, "G5:56"),
        melody(reel,   0, "G3:26 -:30"),
        melody(reel,  -1, "E3:46 -:10"),
        melody(reel,  -1, "C3:56"),
    }};
}

// The middle reel's second chance, which lasts 23 ticks at most.
Score walzen_neustart_sonder() {
    return {s_walzen_neustart_sonder, loudness::signal - 2, {
        melody(relay, -5, "G5:23"),
        melody(reel,  -3, "C3:23"),
        melody(bell,   0, "G5:2 B5 D6 G6:17"),
        held_chords("G7:16 -:7"),
    }};
}

Score walzen_stop() {
    return {s_walzen_stop, loudness::background - 1, {melody(latch, 0, "C3:4")}};
}

// Each take of the coin is tuned and struck a little differently, and neighbours differ most, as
// no two coins ring alike.
constexpr Take coin_takes[] = {
    {  0,  0  }, { 45, -1.5}, {-35, -0.5}, { 20, -2  },
    {-50, -1  }, { 35, -0.3}, {-15, -1.8}, { 55, -0.8},
};
static_assert(std::size(coin_takes) == s_snd_coins.takes(), "the coin has a tuning for each take");

// One coin is quiet, because they come by the dozen.
Score snd_coins() {
    return {s_snd_coins, loudness::background - 5, {melody(coin, 0, "E7:1")},
            {std::begin(coin_takes), std::end(coin_takes)}};
}

// A door chime, while the coins of the refilled bank run in.
Score spielpause_warnung() {
    return {s_spielpause_warnung, loudness::signal, {
        melody(bell,  0, "A5:4 F5:6 A5:4 F5:6"),
        melody(keys, -3, "F4:4 D4:6 F4:4 D4:6"),
    }};
}

// One note for each of the lamp's five blinks.
Score bonus_1punkt() {
    return {s_bonus_1punkt, loudness::signal - 1, {
        melody(bell,     0, "G5:2 A5 C6 D6 E6:4"),
        melody(marimba, -6, "C5:4 E5 G5"),
    }};
}

// clang-format on

}  // namespace

std::vector<Score> machine_scores() {
    return {walzen_start(), walzen_neustart_sonder(), walzen_stop(),
            snd_coins(),    spielpause_warnung(),     bonus_1punkt()};
}

}  // namespace tirno::sounds
