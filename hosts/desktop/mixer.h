// Adds any number of playbacks into one signal that neither clicks nor clips. It knows no device
// and no thread.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace tirno::desktop {

using Sample = std::int16_t;

inline constexpr int sample_rate = 44100;

// A sound in its takes, which are played in turn: a coin that falls again and again never rings
// quite alike. The samples must outlive it.
class Takes {
public:
    void add(std::span<const Sample> take) { takes_.push_back(take); }
    // The take to play now; the next call gives the one after it.
    std::span<const Sample> next();

private:
    std::vector<std::span<const Sample>> takes_;
    std::size_t turn_ = 0;
};

class Mixer {
public:
    // Starts `delay` samples into the signal to come. The samples must outlive their playback.
    void play(std::span<const Sample> samples, std::size_t delay = 0) {
        voices_.push_back({samples, delay});
    }
    // Fades out what is playing now, within a hundredth of a second.
    void stop_all();
    void set_volume(double volume);

    bool silent() const { return voices_.empty(); }
    // Fills `out` with the next stretch of the signal.
    void mix(std::span<Sample> out);

private:
    struct Voice {
        std::span<const Sample> rest;
        std::size_t delay;
        bool fading = false;

        void add_to(std::span<float> sum);
    };

    Sample amplified(float sample);

    std::vector<Voice> voices_;
    std::vector<float> sum_;
    float volume_ = 0;  // glides to the wanted volume
    float wanted_volume_ = 0;
    float limiter_ = 1;  // below 1 while the signal is held down
};

}  // namespace tirno::desktop
