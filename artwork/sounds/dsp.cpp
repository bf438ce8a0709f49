// The oscillator, the filter, and the two ways to hit something.
#include "dsp.h"

#include <algorithm>
#include <complex>
#include <numbers>
#include <utility>

namespace tirno::sounds {
namespace {

using std::numbers::pi;

// The phase step of one sample for each hertz: a tone of 441 Hz turns by a hundredth of a circle.
constexpr double radians_per_hertz = 2 * pi / sample_rate;

}  // namespace

double rise(double time, double duration) {
    // The clamp holds 0 before the start and 1 after the end, so callers may pass negative times;
    // the duration must be above 0.
    const double x = std::clamp(time / duration, 0.0, 1.0);
    return x * x * (3 - 2 * x);
}

void add(Signal& mix, const Signal& signal, double level, double at) {
    const std::size_t start = samples(at);
    // The larger size wins, so a short signal cannot cut off a longer mix. A negative `at` would
    // wrap to a huge start.
    mix.resize(std::max(mix.size(), start + signal.size()));
    for (std::size_t i = 0; i < signal.size(); ++i) mix[start + i] += level * signal[i];
}

double peak(std::span<const double> signal) {
    double highest = 0;
    for (const double sample : signal) highest = std::max(highest, std::abs(sample));
    return highest;
}

double Oscillator::next(double hertz, double brightness) {
    const double twice_cosine = 2 * std::cos(phase_);
    const double roll_off = decay(hertz, brightness);
    double sine = std::sin(phase_);
    double sine_below = 0;
    double level = 1;
    double sum = 0;
    // `hertz` must be above 0, or neither condition would end the loop.
    for (int n = 1; n * hertz < highest_overtone && level > 1e-3; ++n) {
        // A harmonic fades towards the limit, or vibrato would switch it on and off.
        const double fade = std::min(1.0, 4 * (1 - n * hertz / highest_overtone));
        sum += sine * level * fade * (n % 2 == 0 ? even_weight_ : 1) / n;
        // Each harmonic follows from the two below it, sin((n+1)p) = 2 cos(p) sin(np) -
        // sin((n-1)p), which saves a sine per harmonic.
        sine_below = std::exchange(sine, twice_cosine * sine - sine_below);
        level *= roll_off;
    }
    phase_ += hertz * radians_per_hertz;
    return sum;
}

Filter::Filter(double hertz, double resonance)
    : slope_(std::tan(pi * hertz / sample_rate)), damping_(1 / resonance) {}

Filter::Outputs Filter::next(double input) {
    const double feedback = damping_ + slope_;
    // The band and low outputs depend on this sample's high, and high on them; the division solves
    // that loop exactly.
    const double high = (input - feedback * band_state_ - low_state_) / (1 + slope_ * feedback);
    const double band = band_state_ + slope_ * high;
    const double low = low_state_ + slope_ * band;
    band_state_ = band + slope_ * high;
    low_state_ = low + slope_ * band;
    // Scaled by the damping, the band passes its centre frequency at gain 1, whatever the
    // resonance.
    return {low, band * damping_, high};
}

Signal strike(double hertz, double contact, std::initializer_list<Mode> modes) {
    Signal body;
    for (const Mode& mode : modes) {
        const double pitch = hertz * mode.ratio;
        if (pitch > highest_overtone) continue;
        const auto turn =
            std::polar(decay(1.0 / sample_rate, mode.decay), pitch * radians_per_hertz);
        std::complex<double> swing = mode.level;
        add(body, record(decay_constants * mode.decay, [&](double time) {
                // One turn per sample rotates and shrinks the swing, so this relies on `record`
                // calling in order.
                swing *= turn;
                return swing.imag() * rise(time, contact);
            }));
    }
    return body;
}

Signal puff(Noise& noise, double hertz, double attack, double decay_time) {
    Filter band(hertz, 1.2);
    // An octave above the centre, but capped: a puff at 6000 Hz gets 9000, not 12000.
    Filter top(std::min(2 * hertz, highest_overtone));
    return record(attack + decay_constants * decay_time, [&](double time) {
        const double air = top.low_pass(band.band_pass(noise.next()));
        return air * rise(time, attack) * decay(time, decay_time);
    });
}

}  // namespace tirno::sounds
