// The limits that the sounds are held to.
#include "checks.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "mixdown.h"

namespace tirno::sounds {
namespace {

constexpr double highest_global_volume = 2;

// An MP3 decodes to slightly higher peaks than went in.
constexpr double mp3_margin = 0.95;

constexpr double highest_peak = mp3_margin / (sound_volume * highest_global_volume);

void require(bool holds, Sound sound, const std::string& fault) {
    if (!holds) throw std::runtime_error(std::string(sound.name()) + ": " + fault);
}

void require_headroom(Sound sound, double level, const std::string& circumstance) {
    require(level <= highest_peak, sound,
            "peaks at " + std::to_string(level / highest_peak) + " of its limit " + circumstance);
}

// A host's ticks are not exact to the sample, so this takes every coin's peak to meet the others'.
// Each coin may be any of the takes, so at every tick the loudest of them counts.
double peak_at_every_tick(const std::vector<Signal>& takes) {
    double sum = 0;
    for (std::size_t start = 0;; start += samples(tick_seconds)) {
        double loudest = 0;
        for (const std::span take : takes) {
            if (start < take.size()) loudest = std::max(loudest, peak(take.subspan(start)));
        }
        if (loudest == 0) return sum;
        sum += loudest;
    }
}

double highest_peak_of(const std::vector<Signal>& takes) {
    double highest = 0;
    for (const Signal& take : takes) highest = std::max(highest, peak(take));
    return highest;
}

}  // namespace

const Score& checked_score(const std::vector<Score>& scores, Sound sound) {
    const auto is_its = [sound](const Score& score) {
        return score.sound.index() == sound.index();
    };
    require(std::ranges::count_if(scores, is_its) == 1, sound, "needs exactly one score");
    const Score& score = *std::ranges::find_if(scores, is_its);
    const int takes = sound.takes();
    require(std::ssize(score.takes) == takes, sound, "needs " + std::to_string(takes) + " takes");
    for (const Part& part : score.parts) {
        require(part.ticks == sound.ticks(), sound,
                "has a part of " + std::to_string(part.ticks) + " ticks");
    }
    return score;
}

void check_signal(Sound sound, const Signal& signal) {
    const std::span all(signal);
    require(all.size() <= samples((sound.ticks() + ring_ticks) * tick_seconds), sound,
            "rings longer than the sound library says");
    require(peak(all) > silence, sound, "is silent");
    require(std::abs(all.front()) <= silence, sound, "does not start at silence");
    require(peak(all.last(samples(0.005))) <= silence, sound, "does not end at silence");
    require_headroom(sound, peak(all), "alone");
}

void check_coins(const std::vector<std::vector<Signal>>& sounds) {
    const double coins = peak_at_every_tick(sounds[s_snd_coins.index()]);
    for (const Sound tune : sounds_under_coins) {
        const double level = coins + highest_peak_of(sounds[tune.index()]);
        require_headroom(tune, level, "under a stream of coins");
    }
}

}  // namespace tirno::sounds
