// Plays the baked sounds on the audio device. An open device keeps a thread and the sound card
// awake, so it is closed during a long silence and opened again by the next sound.
#pragma once

#include <SDL.h>

#include <chrono>
#include <filesystem>
#include <memory_resource>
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

    // Closes the device after a long silence. Tells how soon it wants to be asked again,
    // `max()` while the device is closed.
    std::chrono::milliseconds rest_if_silent();

private:
    using Time = std::chrono::steady_clock;

    void open();
    void close();
    static void fill(void* self, Uint8* bytes, int size);

    std::pmr::monotonic_buffer_resource sound_memory_;
    std::pmr::vector<std::pmr::vector<Sample>> takes_{&sound_memory_};
    std::vector<Takes> sounds_;
    SDL_AudioDeviceID device_ = 0;
    bool no_device_ = false;
    Time::time_point last_heard_ = Time::now();

    std::mutex mutex_;  // guards what follows against the device's thread
    Mixer mixer_;
    Time::time_point last_filled_;
};

}  // namespace tirno::desktop
