// What the cabinet itself sounds like: relays, reels and coins. Each is a few struck bodies and a
// little noise, pitched so that it agrees with the band.
#include <algorithm>
#include <numbers>

#include "voices.h"

namespace tirno::sounds {
namespace {

// Two hard parts meeting.
Signal clack(Noise& noise, double hertz) {
    Signal parts = strike(hertz, 0.0006, {{1, 1, 0.007}, {1.71, 0.6, 0.005}, {2.9, 0.35, 0.003}});
    add(parts, puff(noise, 2.5 * hertz, 0.0006, 0.004), 2);
    return parts;
}

// How much of its full speed a reel has reached.
double speed(double time) {
    return 1 - 0.6 * decay(time, 0.11);
}

// The notches of a reel's index wheel, flicking past the pawl.
Signal notches(const Tone& tone, double per_second) {
    Signal wheel;
    double time = 0.03;
    while (time < tone.seconds) {
        const double pitch = 900 * (1 + 0.06 * tone.noise.next());
        add(wheel, clack(tone.noise, pitch), 1 + 0.3 * tone.noise.next(), time);
        time += 1 / (per_second * speed(time));
    }
    return wheel;
}

// A thin metal disc rings in pairs of modes that beat against each other. A thinner one rings
// longer.
Signal disc(double hertz, double ring) {
    return strike(hertz, 0.0005,
                  {{1, 1, 0.035 * ring},
                   {1.012, 0.6, 0.03 * ring},
                   {1.73, 0.7, 0.028 * ring},
                   {2.33, 0.45, 0.02 * ring},
                   {2.36, 0.3, 0.02 * ring},
                   {3.1, 0.2, 0.012 * ring}});
}

}  // namespace

Signal relay(const Tone& tone) {
    Signal armature = clack(tone.noise, tone.hertz);
    add(armature, strike(tone.hertz / 4, 0.002, {{1, 0.8, 0.02}, {1.6, 0.4, 0.014}}));
    add(armature, clack(tone.noise, 1.3 * tone.hertz), 0.45, 0.024);
    return armature;
}

// Nothing ends this sound when the player stops a reel early, so it recedes all the while.
Signal reel(const Tone& tone) {
    const double turns_per_second = tone.hertz / 40;
    Oscillator motor(0.6);
    Filter air(5 * tone.hertz, 1.4);
    Filter air_top(1800);
    Signal drum = record(tone.seconds, [&](double time) {
        const double wobble = std::sin(2 * std::numbers::pi * turns_per_second * time);
        const double hum = motor.next(tone.hertz * speed(time) * (1 + 0.006 * wobble), 450);
        const double rush = air_top.low_pass(air.band_pass(tone.noise.next()));
        return 0.16 * hum + 0.7 * rush * speed(time) * (1 + 0.3 * wobble);
    });
    add(drum, notches(tone, 6 * turns_per_second), 0.35);
    const Signal envelope = record(tone.seconds, [&](double time) {
        return rise(time, 0.08) * decay(time, 1.7) * rise(tone.seconds - time, 0.25);
    });
    drum.resize(envelope.size());
    for (std::size_t i = 0; i < drum.size(); ++i) drum[i] *= envelope[i];
    return drum;
}

// The pawl drops, the cabinet booms, and the drum rocks once a tick, as its picture does.
Signal latch(const Tone& tone) {
    Signal stop = strike(tone.hertz, 0.002,
                         {{1, 1, 0.04}, {1.62, 0.8, 0.03}, {2.7, 0.7, 0.022}, {4.3, 0.5, 0.014}});
    add(stop, puff(tone.noise, 600, 0.001, 0.014), 3);
    double at = 0;
    for (const double level : {0.8, 0.28, 0.12, 0.05}) {
        add(stop, clack(tone.noise, 8 * tone.hertz * (1 - at)), level, at);
        at += tick_seconds;
    }
    return stop;
}

// The coin hits the tray, and then bounces on the coins that lie there, each time sooner and
// softer, so that a stream of them jingles and does not buzz. Chance decides how long it rings,
// how often it bounces, how far apart, and which coins it strikes.
Signal coin(const Tone& tone) {
    Noise& chance = tone.noise;
    const double ring = 1 + 0.15 * chance.next();
    Signal fall = disc(tone.hertz, ring);
    add(fall, clack(chance, tone.hertz / 4), 0.9);
    const int bounces = 2 + std::min(2, static_cast<int>(1.5 * (1 + chance.next())));
    double at = 0;
    double gap = 0.034 * (1 + 0.25 * chance.next());
    double level = 0.55;
    for (int bounce = 0; bounce < bounces; ++bounce) {
        at += gap;
        add(fall, disc(tone.hertz * (1 + 0.18 * chance.next()), ring),
            level * (1 + 0.2 * chance.next()), at);
        gap *= 0.75 + 0.1 * chance.next();
        level *= 0.5;
    }
    return fall;
}

}  // namespace tirno::sounds
