// Plays the baked sounds on the audio device. An open device keeps a thread and the sound card
// awake, so it is closed during a long silence and opened again by the next sound.
#pragma once

#include <SDL.h>

#include <chrono>
#include <filesystem>
#include <mutex>
#include <vector>

#include "desktop/mixer.h"
#include "platform/ports.h"

namespace tirno::desktop {

class Loudspeaker : public Speaker {
public:
    // Throws if a sound is missing. Without a device it says so once, and stays silent.
    explicit Loudspeaker(const std::filesystem::path& folder);
    ~Loudspeaker() override { close(); }

    void play(Sound sound) override;
    void stop_all() override;
    void set_volume(double volume) override;

    void rest_if_silent();

private:
    void open();
    void close();
    static void fill(void* self, Uint8* bytes, int size);

    std::vector<std::vector<Sample>> sounds_;
    SDL_AudioDeviceID device_ = 0;
    bool no_device_ = false;
    std::chrono::steady_clock::time_point last_heard_ = std::chrono::steady_clock::now();

    std::mutex mutex_;  // guards the mixer against the device's thread
    Mixer mixer_;
};

}  // namespace tirno::desktop
