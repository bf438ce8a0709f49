// What must hold before a sound is handed to the hosts. Each check throws with the sound's name.
#pragma once

#include <vector>

#include "dsp.h"
#include "score.h"

namespace tirno::sounds {

// The one score of a sound, with every part as long as the score says and as many takes as the
// sound library gives the sound.
const Score& checked_score(const std::vector<Score>& scores, Sound sound);

// The sound starts and ends at silence, has died away within its ticks and the ring that the sound
// library gives it, and does not clip at the highest volume.
void check_signal(Sound sound, const Signal& signal);

// Coins at every tick, in any order of their takes, do not clip, even over the tunes that go with
// money. The sounds are in the order of the sound library, each with all its takes.
void check_coins(const std::vector<std::vector<Signal>>& sounds);

}  // namespace tirno::sounds
