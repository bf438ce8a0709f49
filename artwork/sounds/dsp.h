// The raw material of every sound: signals, envelopes, oscillators, noise and filters. Times are
// in seconds, frequencies in hertz, and full scale is 1.
#pragma once

#include <cmath>
#include <cstddef>
#include <initializer_list>
#include <random>
#include <span>
#include <vector>

namespace tirno::sounds {

using Signal = std::vector<double>;

inline constexpr int sample_rate = 44100;
inline constexpr double tick_seconds = 0.05;

// No overtone is made above this frequency, so nothing can alias or sting.
inline constexpr double highest_overtone = 9000;

// After this many time constants a decay has fallen by 70 dB and counts as over.
inline constexpr double decay_constants = 8;

inline std::size_t samples(double seconds) {
    return std::lround(seconds * sample_rate);
}

inline double gain(double decibels) {
    return std::pow(10, decibels / 20);
}

// Goes from 0 to 1 in the given time, without a corner at either end.
double rise(double time, double duration);

// Falls from 1 to 1/e in the given time, and on towards 0.
inline double decay(double time, double constant) {
    return std::exp(-time / constant);
}

// Samples a function of time, in order.
template <typename Wave>
Signal record(double seconds, Wave wave) {
    Signal signal(samples(seconds));
    for (std::size_t i = 0; i < signal.size(); ++i) {
        signal[i] = wave(static_cast<double>(i) / sample_rate);
    }
    return signal;
}

// Adds a signal to the mix, which grows as far as it must.
void add(Signal& mix, const Signal& signal, double level = 1, double at = 0);

double peak(std::span<const double> signal);

// A band-limited oscillator, summed from its harmonics.
class Oscillator {
public:
    // The weight of the even harmonics gives the shape: 0 is a square, 1 a sawtooth.
    explicit Oscillator(double even_weight) : even_weight_(even_weight) {}

    // The harmonics fall away by 1/e for every `brightness` hertz above the fundamental.
    double next(double hertz, double brightness);

private:
    double even_weight_;
    double phase_ = 0;
};

// White noise between -1 and 1. The standard fixes this generator's sequence, so every build
// bakes the same sounds.
class Noise {
public:
    explicit Noise(unsigned seed) : generator_(seed) {}

    double next() { return 2.0 * generator_() / std::mt19937::max() - 1; }

private:
    std::mt19937 generator_;
};

// A two-pole state-variable filter; each call takes the next sample.
class Filter {
public:
    explicit Filter(double hertz, double resonance = 0.707);

    double low_pass(double input) { return next(input).low; }
    double band_pass(double input) { return next(input).band; }
    double high_pass(double input) { return next(input).high; }

private:
    struct Outputs {
        double low, band, high;
    };
    Outputs next(double input);

    double slope_;
    double damping_;
    double band_state_ = 0;
    double low_state_ = 0;
};

// One of the ways in which a struck body rings.
struct Mode {
    double ratio;  // to the body's pitch
    double level;
    double decay;
};

// A struck body. The softer the beater, the longer the contact.
Signal strike(double hertz, double contact, std::initializer_list<Mode> modes);

// A puff of noise around a frequency, which swells for `attack` and then dies away.
Signal puff(Noise& noise, double hertz, double attack, double decay_time);

}  // namespace tirno::sounds
