// The mixer's signal. A steady level shows every click as a step.

#include "desktop/mixer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace tirno::desktop {
namespace {

// Plays sample data through the mixer and checks the output sample by sample. Successive listen()
// calls append to one continuous record, so tests can read the level reached as well as jumps
// across buffer and call boundaries. At volume 1 a level of 10000 comes out as 9000, the factor
// behind the expected levels.
struct Mixing : testing::Test {
    Mixing() { mixer.set_volume(1); }

    // Mixes a tenth of a second more, in buffers shorter than a fade, and returns its last sample.
    int listen() {
        for (int buffers = 0; buffers < 45; ++buffers) {
            Sample buffer[100];
            mixer.mix(buffer);
            heard.insert(heard.end(), std::begin(buffer), std::end(buffer));
        }
        return heard.back();
    }
    int largest_step() const {
        int step = 0;
        for (std::size_t i = 1; i < heard.size(); ++i) {
            step = std::max(step, std::abs(heard[i] - heard[i - 1]));
        }
        return step;
    }

    Mixer mixer;
    std::vector<Sample> heard;
    std::vector<Sample> steady = std::vector<Sample>(sample_rate, 10000);
};

TEST_F(Mixing, PlaybacksAddUpHoweverManyAndEndByThemselves) {
    const std::vector<Sample> quiet(6000, 10);
    for (int i = 0; i < 300; ++i) mixer.play(quiet);
    // One sample delayed by 250 shows up at index 250 alone, at its full 9000 on top of 300 * 10 *
    // 0.9 = 2700. The quiet sounds last 6000 samples, so they end inside the second listen().
    mixer.play(std::span(steady).first(1), 250);
    EXPECT_NEAR(listen(), 2700, 1);
    EXPECT_NEAR(heard[250], 2700 + 9000, 1);
    EXPECT_EQ(listen(), 0);
    EXPECT_TRUE(mixer.silent());
}

TEST_F(Mixing, TheVolumeGlidesOverItsWholeRangeOnARunningSound) {
    mixer.play(steady);
    for (const double volume : {1.0, 2.0, 0.0, 0.6}) {
        mixer.set_volume(volume);
        EXPECT_NEAR(listen(), 9000 * volume, 1);
    }
    // The widest glide, from 2.0 to 0.0, covers 18000, so steps below 30 spread it over more than
    // 600 samples.
    EXPECT_LT(largest_step(), 30);
}

TEST_F(Mixing, StopAllFadesWhatPlaysAndSparesWhatFollows) {
    mixer.play(steady);
    listen();
    mixer.stop_all();
    EXPECT_EQ(listen(), 0);
    EXPECT_LT(largest_step(), 30);

    // Nothing is mixed between these calls. 18000 would mean the stop missed the first sound, 0
    // that it also caught the second.
    mixer.play(steady);
    mixer.stop_all();
    mixer.play(steady);
    EXPECT_NEAR(listen(), 9000, 1);
}

TEST_F(Mixing, ASoundPlaysItsTakesInTurnUnderTheVolumeAndTheStopAll) {
    const std::vector<Sample> loud(sample_rate, 10000);
    const std::vector<Sample> middle(sample_rate, 8000);
    const std::vector<Sample> soft(sample_rate, 6000);
    Takes takes;
    for (const auto* take : {&loud, &middle, &soft}) takes.add(*take);

    const struct {
        double volume;
        int level;
    } plays[] = {{1, 9000}, {1, 7200}, {2, 10800}, {0.5, 4500}, {1, 7200}};
    for (const auto [volume, level] : plays) {
        mixer.set_volume(volume);
        mixer.play(takes.next());
        EXPECT_NEAR(listen(), level, 1) << "at volume " << volume;
        mixer.stop_all();
        EXPECT_EQ(listen(), 0);
    }
}

TEST_F(Mixing, AnOverloadKeepsTheShapeOfItsWave) {
    std::vector<Sample> tone(sample_rate);
    for (int i = 0; i < sample_rate; ++i) tone[i] = static_cast<Sample>(30000 * std::sin(i / 16.0));
    mixer.set_volume(2);
    for (int i = 0; i < 3; ++i) mixer.play(tone);
    listen();
    // Unlimited, the three tones would reach 162000, and clipping would flatten them instead of
    // scaling them.
    for (std::size_t i = 100; i < heard.size(); ++i)
        ASSERT_NEAR(heard[i], tone[i] * 1.07, 700) << i;
}

}  // namespace
}  // namespace tirno::desktop
