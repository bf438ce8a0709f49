// Every change of loudness is spread over some milliseconds, because a step is heard as a click.
#include "desktop/mixer.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "assets/sounds.h"

namespace tirno::desktop {
namespace {

constexpr std::size_t fade_samples = sample_rate / 100;
// The volume moves by at most 1/882 per sample, so a glide from 0 to 1 takes 20 ms.
constexpr float volume_step = 1 / (0.02F * sample_rate);
// The share of the missing gain won back per sample, so recovery slows as it nears 1: about 63%
// returns in 0.2 s.
constexpr float limiter_recovery = 1 / (0.2F * sample_rate);
constexpr float ceiling = 0.98F * std::numeric_limits<Sample>::max();

}  // namespace

std::span<const Sample> Takes::next() {
    const std::span<const Sample> take = takes_[turn_];
    turn_ = (turn_ + 1) % takes_.size();
    return take;
}

void Mixer::stop_all() {
    for (Voice& voice : voices_) {
        // A voice with fewer than 441 samples left plays to its own end, and one already fading
        // goes on from where it is, so a second call restarts no fade.
        voice.fading = voice.fading || voice.rest.size() >= fade_samples;
        voice.rest = voice.rest.first(std::min(voice.rest.size(), fade_samples));
    }
}

void Mixer::set_volume(double volume) {
    wanted_volume_ = static_cast<float>(volume * sound_volume);
    if (silent()) volume_ = wanted_volume_;
}

void Mixer::mix(std::span<Sample> out) {
    if (silent()) {
        std::ranges::fill(out, 0);
        volume_ = wanted_volume_;
        limiter_ = 1;
        return;
    }
    sum_.assign(out.size(), 0);
    for (Voice& voice : voices_) voice.add_to(sum_);
    std::erase_if(voices_, [](const Voice& voice) { return voice.rest.empty(); });
    std::ranges::transform(sum_, out.begin(), [this](float sample) { return amplified(sample); });
}

void Mixer::Voice::add_to(std::span<float> sum) {
    // A delay may outlast the buffer: of 1500 samples, a buffer of 1024 uses up 1024 and leaves
    // 476 for the next call.
    const std::size_t waited = std::min(sum.size(), delay);
    delay -= waited;
    sum = sum.subspan(waited);

    const std::size_t count = std::min(sum.size(), rest.size());
    if (fading) {
        for (std::size_t i = 0; i < count; ++i) {
            // The factor follows from what is left, 441/441 down to 1/441, so a fade split over
            // two buffers goes on without a jump.
            sum[i] += rest[i] * static_cast<float>(rest.size() - i) / fade_samples;
        }
    } else {
        for (std::size_t i = 0; i < count; ++i) sum[i] += rest[i];
    }
    rest = rest.subspan(count);
}

// The limiter gives way to a peak at once and recovers slowly, so the waves keep their shape.
Sample Mixer::amplified(float sample) {
    if (volume_ != wanted_volume_) {
        volume_ = std::clamp(wanted_volume_, volume_ - volume_step, volume_ + volume_step);
    }
    const float loud = sample * volume_;
    if (limiter_ < 1) limiter_ += (1 - limiter_) * limiter_recovery;
    // A peak of 64000 brings the gain to about 0.5, which puts this very sample at the ceiling.
    if (std::abs(loud) * limiter_ > ceiling) limiter_ = ceiling / std::abs(loud);
    return static_cast<Sample>(loud * limiter_);
}

}  // namespace tirno::desktop
