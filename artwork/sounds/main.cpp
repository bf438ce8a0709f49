// Bakes the sound library: plays the score of every sound, checks the result and writes it into
// the folder named on the command line.
#include <exception>
#include <filesystem>
#include <iostream>

#include "checks.h"
#include "files.h"
#include "mixdown.h"
#include "score.h"

namespace tirno::sounds {
namespace {

std::vector<Score> all_scores() {
    std::vector<Score> scores;
    for (const auto& family : {machine_scores(), ladder_scores(), draw_scores(), win_scores()}) {
        scores.insert(scores.end(), family.begin(), family.end());
    }
    return scores;
}

void bake(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    const std::vector<Score> scores = all_scores();
    std::vector<Signal> signals;
    for (const SoundEntry& entry : sound_library) {
        const Sound sound(entry.name);
        const Signal& signal = signals.emplace_back(mix_down(checked_score(scores, sound)));
        check_signal(sound, signal);

        write_file((folder / entry.name).concat(".wav"), as_wav(signal));
        write_file((folder / entry.name).concat(".mp3"), as_mp3(signal));
    }
    check_coins(signals);
}

}  // namespace
}  // namespace tirno::sounds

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
