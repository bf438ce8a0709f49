// The voices that a score can call on. A voice turns one note into a signal that starts and ends
// at silence; how loud it comes out is of no matter, because the mixdown measures every part.
#pragma once

#include "dsp.h"

namespace tirno::sounds {

struct Tone {
    double hertz;    // Drums have a pitch of their own and ignore this.
    double seconds;  // Whatever is struck rings as long as it will.
    Noise& noise;
};

using Voice = Signal (*)(const Tone&);

// The band.
Signal lead(const Tone& tone);   // a round square wave that sings on long notes
Signal sigh(const Tone& tone);   // the lead, losing heart
Signal brass(const Tone& tone);  // two sawtooths that open as they swell
Signal keys(const Tone& tone);   // an electric piano
Signal bass(const Tone& tone);
Signal bell(const Tone& tone);
Signal marimba(const Tone& tone);
Signal timpani(const Tone& tone);
Signal kick(const Tone& tone);
Signal snare(const Tone& tone);
Signal shaker(const Tone& tone);
Signal cymbal(const Tone& tone);

// The machine.
Signal relay(const Tone& tone);
Signal reel(const Tone& tone);   // a motor and the drum it turns
Signal latch(const Tone& tone);  // the pawl that catches a reel
Signal coin(const Tone& tone);

}  // namespace tirno::sounds
