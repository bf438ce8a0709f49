// A machine that has started up, and the few moves that the tests make on it.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "assets/controls.h"
#include "rig/headless.h"
#include "rig/replay.h"

namespace tirno {

// A record as the store keeps it: 8.50 in the bank, 0.40 credit and three ultra special games.
inline const std::string saved_record =
    "coins=5561\nspiele=12\nkundenid=\nvol=45\nauszahlquote=80\nsonderspiele=4714\n"
    "ultra_sonderspiele=1\nmuenzspeicher=4751\njackpot_L=2\njackpot_R=3\njackpot_M=4\n"
    "display_jp_links=800\ndisplay_jp_rechts=900\ntop_risks=2\n";

// The text with the first of a part in it replaced.
inline std::string replaced(std::string text, std::string_view old_part,
                            std::string_view new_part) {
    return text.replace(text.find(old_part), old_part.size(), new_part);
}

struct Game : Headless {
    // Stands at step 30, on the record given.
    explicit Game(const std::string& record = "", std::uint64_t seed = 1) : Headless(seed) {
        store.record = record;
        run_to(30);
    }

    // Ticks until the step has been entered, and tells how many ticks that took.
    int run_to(int step) {
        for (int ticks = 1; ticks <= 5000; ++ticks) {
            const int entered = tick();
            sounds.insert(sounds.end(), speaker.heard.begin(), speaker.heard.end());
            if (entered == step) return ticks;
        }
        throw std::runtime_error("step " + std::to_string(step) + " was not reached");
    }

    void enter(int step) {
        automat.springen(step);
        tick();
    }

    // Loads the dice for a draw of 0-100, or for a reel's stop position.
    void draw(int result) { dice.queued.push_back(std::min(result / 100.0, 0.999)); }
    void stop_at(int position) { dice.queued.push_back(position / 24.0); }

    void hold(double bank, double credit, double special_games = 0) {
        automat.coins = bank + 4711;
        automat.muenzspeicher = credit + 4711;
        automat.sonderspiele = special_games + 4711;
    }

    bool shows(const std::string& picture) const {
        return shown_pictures(automat).contains(picture);
    }

    // How often `run_to` has heard a sound.
    int heard(std::string_view sound) const {
        return static_cast<int>(std::count(sounds.begin(), sounds.end(), sound));
    }

    std::vector<std::string_view> sounds;
    Automat& a = automat;
};

}  // namespace tirno
