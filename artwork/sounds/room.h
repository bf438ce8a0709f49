// The small, wood-panelled room in which the machine stands.
#pragma once

#include "dsp.h"

namespace tirno::sounds {

// What the walls send back of a signal, for as long as the signal lasts.
Signal reverberation(const Signal& signal);

}  // namespace tirno::sounds
