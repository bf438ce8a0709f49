// From a score to a finished sound.
#pragma once

#include "dsp.h"
#include "score.h"

namespace tirno::sounds {

// A level that nobody hears: 66 dB under full scale.
inline constexpr double silence = 0.0005;

// Plays the parts in the room, and sets each of them and then the whole to its written loudness.
// The take is a number among the score's takes.
Signal mix_down(const Score& score, std::size_t take);

}  // namespace tirno::sounds
