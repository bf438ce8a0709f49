// The mixing desk. Every level is set by measurement, so a voice can be changed without
// rebalancing the scores that use it.
#include "mixdown.h"

#include <algorithm>

#include "room.h"

namespace tirno::sounds {
namespace {

constexpr double room_level = 0.55;

// The time that a sound has, after its last tick, to die away in the room.
constexpr double ring_out = 1.5;

// The ear takes about this long to judge how loud something is.
constexpr double moment = 0.2;

// The loudness of the loudest moment in LUFS, weighted nearly as in ITU-R BS.1770: deep bass counts
// for little, and the treble for 4 dB more.
double measure_loudness(const Signal& signal) {
    Filter rumble(38, 0.5);
    Filter treble(1500);
    Filter presence(1500);
    Signal energy_before = {0};
    for (const double sample : signal) {
        const double heard = rumble.high_pass(sample);
        const double weighted =
            heard + 0.585 * treble.high_pass(heard) + 0.26 * presence.band_pass(heard);
        energy_before.push_back(energy_before.back() + weighted * weighted);
    }
    const std::size_t window = samples(moment);
    double most = 0;
    for (std::size_t end = 0; end < energy_before.size(); ++end) {
        most = std::max(most, energy_before[end] - energy_before[end - std::min(end, window)]);
    }
    return 10 * std::log10(most / window) - 0.691;
}

void add_at_loudness(Signal& mix, const Signal& signal, double lufs) {
    add(mix, signal, gain(lufs - measure_loudness(signal)));
}

// No two notes are played quite alike, which keeps a fast figure from sounding like a buzzer.
Signal play(const Part& part, double cents, Noise& noise) {
    Signal track;
    for (const Note& note : part.notes) {
        const double hertz = 440 * std::exp2((note.key - 69 + cents / 100) / 12.0);
        const Tone tone{hertz, note.ticks * tick_seconds, noise};
        const double touch = gain(noise.next());
        add(track, part.voice(tone), touch, note.tick * tick_seconds);
    }
    return track;
}

void remove_rumble(Signal& signal) {
    Filter rumble(40);
    for (double& sample : signal) sample = rumble.high_pass(sample);
}

// Cuts off the silent end. A sound that rings to the last is left for the checks to find.
void trim(Signal& signal) {
    const auto last_heard = std::find_if(signal.rbegin(), signal.rend(),
                                         [](double sample) { return std::abs(sample) > silence; });
    const std::size_t heard = signal.rend() - last_heard;
    signal.resize(std::min(signal.size(), heard + samples(0.01)));
    for (std::size_t i = heard; i < signal.size(); ++i) {
        signal[i] *= 1 - rise(i - heard, signal.size() - heard);
    }
}

}  // namespace

Signal mix_down(const Score& score, std::size_t take) {
    const Take& played = score.takes.at(take);
    Noise noise(static_cast<unsigned>(1 + take));
    Signal band;
    for (const Part& part : score.parts) {
        add_at_loudness(band, play(part, played.cents, noise), part.level);
    }
    band.resize(samples(score.sound.ticks() * tick_seconds + ring_out));
    add(band, reverberation(band), room_level);
    remove_rumble(band);

    Signal sound;
    add_at_loudness(sound, band, score.loudness + played.decibels);
    trim(sound);
    return sound;
}

}  // namespace tirno::sounds
