// Long seeded play by a restless player with loaded dice, under the machine's invariants.

#include <algorithm>
#include <bitset>
#include <iterator>
#include <map>
#include <random>
#include <set>
#include <string_view>

#include "assets/sounds.h"
#include "core/seite.h"
#include "machine/game.h"

namespace tirno {
namespace {

// Both ends belong to the range.
bool within(int value, int low, int high) {
    return value >= low && value <= high;
}

// Each tick the player meddles first, then the machine moves one step and the invariants are
// checked against the state before it. Player and machine start from the same seed, so the seed
// and tick of a failure are enough to play it again.
class Soak : public Headless {
public:
    explicit Soak(std::uint64_t seed) : Headless(seed), whim_(seed) {}

    // Plays one tick, and names the invariant that it broke, if any.
    const char* play() {
        meddle();
        // Taken after the meddling but before the tick, so that the difference is the work of one
        // step alone; the reset request is noted here too, before the step can clear it.
        const double money = a_.bank() + a_.kredit();
        const bool reset = a_.restart == 1;
        const int step = tick();
        away_ = step == 30 ? 0 : away_ + 1;

        if (a_.bank() < 0 || a_.kredit() < 0 || a_.sonderspielzahl() < 0) return "negative counter";
        if (!money_is_accounted_for(step, money, reset)) return "money from nowhere";
        if (!levels_are_in_range()) return "level out of range";
        if (step == 30 && a_.button_start + a_.button_stop + a_.button_risiko + a_.button_teilen) {
            return "button lit in the main loop";
        }
        // Null means that all invariants held. The count of ticks since step 30 catches a sequence
        // that is stuck or runs in a circle.
        return away_ > 10'000 ? "main loop not reached again" : nullptr;
    }

private:
    bool one_in(unsigned n) { return whim_() % n == 0; }

    // The length comes from the braced list, and a choice listed several times is drawn more
    // often: 100 makes up half of the payout rates below.
    template <typename T, std::size_t n>
    T any_of(const T (&choices)[n]) {
        return choices[whim_() % n];
    }

    void meddle() {
        // The player changes between mashing the buttons and leaving every show to run out.
        if (one_in(2000)) calm_ = any_of({3U, 15U, 100U, 5000U});
        if (one_in(calm_)) {
            tap(any_of({btn_st_area, btn_sto_area, btn_tei_area, btn_rsk_links_area,
                        btn_rsk_rechts_area, btn_rsk_rechts_area}));
        }
        // The tap toggles autostart, so it is rare while autostart is on and frequent while it is
        // off; games thus keep starting by themselves.
        if (one_in(a_.start_automatik == 1 ? 3000 : 30)) tap(btn_aut_area);
        if (one_in(5000)) tap(munz_area);
        // Resets are rarer without special games, which leaves the machine time to win some.
        if (one_in(a_.sonderspielzahl() > 0 ? 3000 : 60'000)) a_.restart = 1;
        if (one_in(5000)) a_.auszahlquote = any_of({0, 21, 50, 100, 100, 100});
        // The arrow binds first: a side is drawn, its pointer to member is read, and that picks
        // the field of the machine.
        if (one_in(5000)) a_.*any_of(seiten)->risiko_automatik = any_of({0, 0, 3, 7});
        if (one_in(500)) a_.*any_of(seiten)->display_jp = any_of({887, 998, 999});

        // Crowns on every reel and "fr" in the middle; won risks, top risks, and the best prizes.
        dice.queued.clear();
        if (one_in(2)) return;
        const bool reels_turn = within(a_.ablauf.schritt(), 36, 96);
        // A stop is queued as its share of 24: 23 is a crown on all three reels, 11 the "fr" of
        // the middle one.
        dice.queued.push_back(reels_turn ? any_of({23, 23, 23, 11}) / 24.0
                                         : any_of({0.5, 0.5, 0.55, 0.66, 0.94, 0.96, 0.99}));
    }

    bool money_is_accounted_for(int step, double before, bool reset) const {
        const double after = a_.bank() + a_.kredit();
        const double gain = after - before;
        // A reset must leave exactly 1000 + 200. Otherwise the money stays as it is, or grows by
        // 1000 if less than 40 was left.
        if (step == 34) return reset ? after == 1200 : gain == 0 || (gain == 1000 && before < 40);
        if (step == 47 || step == 49) return gain == (a_.ultra() || a_.neustart_anzahl ? 0 : -10);
        if (step == 350 || step == 855) return gain >= 0 && gain <= 50;
        // Each range has twenty steps of 10, which add up to the 200 of a raised win.
        if (within(step, 2729, 2748) || within(step, 2779, 2798)) return gain == 10;
        const bool crowns = step == 1281 || step == 2340 || step == 2482 || step == 2964;
        // A crown win in a special game adds its 200 in one step; any step not named above must
        // leave the sum alone.
        return gain == (crowns && a_.sonderspielzahl() > 0 ? 200 : 0);
    }

    bool levels_are_in_range() const {
        return within(a_.jackpot_L, 1, 5) && within(a_.jackpot_M, 1, 5) &&
               within(a_.jackpot_R, 1, 5) && within(a_.bonusleiste_links, 2, 5) &&
               within(a_.bonusleiste_rechts, 2, 5) && within(a_.display_jp_links, 777, 999) &&
               within(a_.display_jp_rechts, 777, 999) && within(a_.top_risks, 0, 3);
    }

    Automat& a_ = automat;
    // A generator of its own, so that the player's whims use up none of the machine's draws.
    std::mt19937_64 whim_;
    unsigned calm_ = 15;
    int away_ = 0;
};

// These hold their places in the numbering, but no road leads to them.
bool can_be_entered(int step) {
    return !(within(step, 154, 169) || within(step, 307, 314) || step == 334 ||
             within(step, 812, 819) || step == 839 || within(step, 2923, 2924) ||
             within(step, 2927, 2932));
}

TEST(Soak, HoldsTheInvariantsAndEntersEveryStep) {
    // One bit more than the last step, so that a step number is its own index.
    std::bitset<Ablauf::letzter_schritt + 1> entered;
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        Soak soak(seed);
        for (int tick = 1; tick <= 400'000; ++tick) {
            const char* broken = soak.play();
            const int step = soak.automat.ablauf.schritt();
            if (broken)
                FAIL() << broken << ": seed " << seed << ", tick " << tick << ", step " << step;
            entered.set(step);
        }
    }
    // Checked both ways: a reachable step that was missed fails, and so does an entry into one of
    // the barred steps.
    for (int step = 1; step <= Ablauf::letzter_schritt; ++step) {
        EXPECT_EQ(entered[step], can_be_entered(step)) << "step " << step;
    }
    // The 3198 steps less the 42 barred ones; bit 0, which the loop passes over, would show up
    // here.
    EXPECT_EQ(entered.count(), 3156U);
}

// A tune that sounds while coins fall must have room for them, so the bake checks each tune that
// the machine may play under coins. Every sound here counts as heard for its ticks and its ring.
TEST(Soak, PlaysUnderCoinsOnlyTheTunesThatHaveRoomForThem) {
    // The name must be in the library, as the result of the search is dereferenced unchecked;
    // "stop" is therefore handled before the lookup.
    const auto sound_named = [](std::string_view name) {
        return *std::ranges::find(sound_library, name, &Sound::name);
    };
    const auto listed = [](std::string_view name) {
        return std::ranges::count(sounds_under_coins, name, &Sound::name) == 1;
    };
    std::set<std::string_view> under_coins;
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        Soak soak(seed);
        std::map<std::string_view, int> heard_until;  // the tick at which each sound is gone
        int coins_until = 0;
        for (int tick = 1; tick <= 400'000; ++tick) {
            soak.play();
            for (const std::string_view name : soak.speaker.heard) {
                if (name == "stop") {
                    heard_until.clear();
                    coins_until = 0;
                    continue;
                }
                const Sound sound = sound_named(name);
                const int until = tick + sound.ticks() + ring_ticks;
                if (name == s_snd_coins.name()) {
                    coins_until = until;
                    // An overlap can begin from either side: here coins fall into a tune, below a
                    // tune starts over coins. A sound whose end is this very tick no longer
                    // counts.
                    for (const auto& [tune, gone] : heard_until) {
                        if (gone > tick) under_coins.insert(tune);
                    }
                } else {
                    heard_until[name] = std::max(heard_until[name], until);
                    if (coins_until > tick) under_coins.insert(name);
                }
            }
        }
    }
    // Only tunes that were heard under coins must be listed; a listed tune that never met them is
    // no failure.
    for (const std::string_view tune : under_coins) {
        EXPECT_TRUE(listed(tune)) << tune << " sounds under coins";
    }
}

}  // namespace
}  // namespace tirno
