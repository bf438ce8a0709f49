// tirno_replay: the replay rig on standard input and output.

#include <iostream>
#include <stdexcept>

#include "rig/replay.h"

int main() {
    std::ios::sync_with_stdio(false);
    try {
        tirno::Replay(std::cout).play(std::cin);
    } catch (const std::invalid_argument& fault) {
        std::cerr << "tirno_replay: " << fault.what() << '\n';
        return 1;
    }
}
