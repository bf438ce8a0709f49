// The band: five voices that are held, three that are struck, and a small drum kit.
#include <algorithm>
#include <numbers>

#include "voices.h"

namespace tirno::sounds {
namespace {

// Gives a wave its attack and release. The release begins just before the note's end, so that
// repeated notes stay apart.
template <typename Wave>
Signal hold(const Tone& tone, double attack, double release, Wave wave) {
    const double let_go = std::max(attack, tone.seconds - 0.03);
    return record(let_go + release, [&](double time) {
        const double left = 1 - rise(time - let_go, release);
        return wave(time) * rise(time, attack) * left * left;
    });
}

// A factor on the pitch that sets in late, so only long notes have it.
double vibrato(double time) {
    return 1 + 0.005 * rise(time - 0.12, 0.25) * std::sin(2 * std::numbers::pi * 5.5 * time);
}

// The lead's sound, sagging by a fraction of its pitch towards the end of a long note.
Signal square_lead(const Tone& tone, double sag) {
    Oscillator square(0.2);
    return hold(tone, 0.006, 0.1, [&](double time) {
        const double pitch = tone.hertz * vibrato(time) * (1 - sag * rise(time - 0.1, 0.3));
        const double brightness = 1200 + 1800 * decay(time, 0.09);
        return square.next(pitch, brightness) * (0.4 * decay(time, 0.08) + 0.6 * decay(time, 0.9));
    });
}

}  // namespace

Signal lead(const Tone& tone) {
    return square_lead(tone, 0);
}

Signal sigh(const Tone& tone) {
    return square_lead(tone, 0.16);
}

Signal brass(const Tone& tone) {
    Oscillator first(1);
    Oscillator second(1);
    return hold(tone, 0.014, 0.13, [&](double time) {
        const double scoop = 1 - 0.015 * decay(time, 0.02);
        const double pitch = tone.hertz * scoop * vibrato(time);
        const double brightness = 500 + rise(time, 0.04) * (1300 + 1300 * decay(time, 0.2));
        const double both =
            first.next(pitch, brightness) + 0.3 * second.next(pitch * 1.004, brightness);
        return both * (0.6 + 0.4 * decay(time, 0.25));
    });
}

Signal keys(const Tone& tone) {
    Oscillator tine(0.7);
    return hold(tone, 0.004, 0.14, [&](double time) {
        return tine.next(tone.hertz, 350 + 800 * decay(time, 0.12)) * decay(time, 0.45);
    });
}

// A phone's speaker cannot play the fundamental, so the pluck is rich enough to stand for it.
Signal bass(const Tone& tone) {
    Oscillator string(0.9);
    return hold(tone, 0.005, 0.07, [&](double time) {
        return string.next(tone.hertz, 260 + 600 * decay(time, 0.07)) * decay(time, 0.45);
    });
}

Signal bell(const Tone& tone) {
    return strike(
        tone.hertz, 0.002,
        {{1, 1, 0.17}, {1.003, 0.2, 0.19}, {2, 0.28, 0.11}, {3.01, 0.12, 0.06}, {4.2, 0.07, 0.03}});
}

Signal marimba(const Tone& tone) {
    return strike(tone.hertz, 0.002, {{1, 1, 0.06}, {4, 0.25, 0.02}, {9.9, 0.05, 0.007}});
}

Signal timpani(const Tone& tone) {
    Signal drum = strike(tone.hertz, 0.004,
                         {{1, 1, 0.17}, {1.5, 0.6, 0.14}, {1.98, 0.4, 0.11}, {2.44, 0.25, 0.08}});
    add(drum, puff(tone.noise, 400, 0.002, 0.025), 3);
    return drum;
}

Signal kick(const Tone& /*tone*/) {
    Oscillator skin(1);
    return record(0.3, [&](double time) {
        const double pitch = 58 + 110 * decay(time, 0.018);
        return skin.next(pitch, 90) * rise(time, 0.002) * decay(time, 0.04);
    });
}

Signal snare(const Tone& tone) {
    Signal drum = strike(196, 0.002, {{1, 0.3, 0.025}, {1.6, 0.15, 0.018}});
    add(drum, puff(tone.noise, 2400, 0.002, 0.04), 1.5);
    return drum;
}

Signal shaker(const Tone& tone) {
    return puff(tone.noise, 6000, 0.007, 0.016);
}

Signal cymbal(const Tone& tone) {
    Signal plate = puff(tone.noise, 6500, 0.006, 0.22);
    add(plate, puff(tone.noise, 3500, 0.003, 0.1), 0.7);
    return plate;
}

}  // namespace tirno::sounds
