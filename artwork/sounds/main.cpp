// Bakes the sound library: plays the score of every sound, checks the result and writes it into
// the folder named on the command line.
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>

#include "checks.h"
#include "files.h"
#include "mixdown.h"
#include "score.h"

namespace tirno::sounds {
namespace {

std::vector<Score> all_scores() {
    std::vector<Score> scores;
    // The braced list keeps the four families alive until the loop ends.
    for (const auto& family : {machine_scores(), ladder_scores(), draw_scores(), win_scores()}) {
        scores.insert(scores.end(), family.begin(), family.end());
    }
    return scores;
}

// Each take is written as soon as its own check passes, so a later failure leaves the earlier
// files in the folder.
void bake(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    const std::vector<Score> scores = all_scores();
    std::vector<std::vector<Signal>> sounds;
    for (const Sound sound : sound_library) {
        const Score& score = checked_score(scores, sound);
        // Fetched anew for each sound, because growing the outer vector may move the inner ones.
        std::vector<Signal>& takes = sounds.emplace_back();
        for (int take = 0; take < sound.takes(); ++take) {
            const Signal& signal = takes.emplace_back(mix_down(score, take));
            check_signal(sound, signal);

            const std::string file = take_file(sound, take);
            write_file(folder / (file + ".wav"), as_wav(signal));
            write_file(folder / (file + ".mp3"), as_mp3(signal));
        }
    }
    // Needs every take of every sound, in library order, and so can only run after the loop.
    check_coins(sounds);
}

}  // namespace
}  // namespace tirno::sounds

// Exits with 2 for a wrong call, 1 when the bake throws, and 0 otherwise.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: bake_sounds FOLDER\n";
        return 2;
    }
    try {
        tirno::sounds::bake(argv[1]);
    } catch (const std::exception& fault) {
        std::cerr << "bake_sounds: " << fault.what() << '\n';
        return 1;
    }
}
