// The desktop app: the machine with a window, a loudspeaker and a file, asleep between its ticks.
// While nobody can see the window its ticks and digits rest, and it sleeps until it is shown.

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <future>
#include <limits>
#include <random>

#include "desktop/atlas.h"
#include "desktop/file_store.h"
#include "desktop/loudspeaker.h"
#include "desktop/pointers.h"
#include "desktop/report.h"
#include "desktop/window.h"
#include "machine/machine.h"
#include "platform/seeded_random.h"

namespace tirno::desktop {
namespace {

Millis since_launch() {
    static const auto launch = std::chrono::steady_clock::now();
    return std::chrono::floor<Millis>(std::chrono::steady_clock::now() - launch);
}

std::filesystem::path artwork_folder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "artwork/baked";
}

Millis time_to_sleep(const Machine& machine) {
    const Millis due = machine.next_due();
    if (due == Millis::max()) return due;
    return std::max(due - since_launch(), Millis{0});
}

// `Millis::max()` waits for ever: a window that is shown again sends an event.
int wait_for_event(SDL_Event& event, Millis longest) {
    if (longest == Millis::max()) return SDL_WaitEvent(&event);
    const auto most = std::numeric_limits<int>::max();
    return SDL_WaitEventTimeout(&event,
                                static_cast<int>(std::min<Millis::rep>(longest.count(), most)));
}

void play(Machine& machine, Window& window, Loudspeaker& speaker) {
    Pointers pointers(machine);
    while (!window.closed()) {
        machine.advance(since_launch());
        machine.update_sprites();
        window.show(machine.sprites());
        const Millis sleep = std::min(time_to_sleep(machine), speaker.rest_if_silent());

        // All waiting events come before the next picture, so a resize is drawn at its last size.
        SDL_Event event;
        for (int got = wait_for_event(event, sleep); got != 0 && !window.closed();
             got = SDL_PollEvent(&event)) {
            window.handle(event);
            pointers.handle(event, window.layout());
        }
        machine.set_resting(window.hidden());
    }
}

void run() {
    // The clock starts now, so the ticks that build the front are due once the pictures are in.
    since_launch();
    FileStore store(data_folder());
    auto atlas = std::async(std::launch::async, load_atlas, artwork_folder());
    const Display display;
    Loudspeaker speaker(artwork_folder() / "sounds");
    Window window(atlas.get());
    SeededRandom random(std::random_device{}());
    Machine machine({random, speaker, window, &store});
    play(machine, window, speaker);
}

}  // namespace
}  // namespace tirno::desktop

int main() {
    try {
        tirno::desktop::run();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        tirno::desktop::report(error.what());
        return EXIT_FAILURE;
    }
}
