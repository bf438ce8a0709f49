// SDL converts the mixer's mono signal to whatever the device wants.
#include "desktop/loudspeaker.h"

#include <fcntl.h>
#include <unistd.h>

#include <stdexcept>
#include <string>

#include "desktop/owned.h"
#include "desktop/report.h"

namespace tirno::desktop {
namespace {

constexpr int buffer_samples = 512;  // 12 ms
constexpr std::chrono::seconds long_silence{10};

std::vector<Sample> load_sound(const std::filesystem::path& file) {
    SDL_AudioSpec format{};
    Uint8* bytes = nullptr;
    Uint32 size = 0;
    const bool loaded = SDL_LoadWAV(file.c_str(), &format, &bytes, &size) != nullptr;
    const Owned<Uint8, SDL_FreeWAV> owner(bytes);
    if (!loaded || format.freq != sample_rate || format.format != AUDIO_S16SYS ||
        format.channels != 1) {
        throw std::runtime_error("artwork missing or damaged: " + file.string());
    }
    const auto* samples = reinterpret_cast<const Sample*>(bytes);
    return {samples, samples + size / sizeof(Sample)};
}

// Shuts standard error while it lives. The system's sound libraries fill it with their own
// complaints when they look for a device in vain.
class Hush {
public:
    Hush() {
        const int nowhere = ::open("/dev/null", O_WRONLY);
        ::dup2(nowhere, STDERR_FILENO);
        ::close(nowhere);
    }
    ~Hush() {
        ::dup2(standard_error_, STDERR_FILENO);
        ::close(standard_error_);
    }

private:
    int standard_error_ = ::dup(STDERR_FILENO);
};

SDL_AudioDeviceID open_device(const SDL_AudioSpec& format) {
    const Hush hush;
    if (SDL_WasInit(SDL_INIT_AUDIO) == 0 && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return 0;
    return SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
}

}  // namespace

Loudspeaker::Loudspeaker(const std::filesystem::path& folder) {
    for (const SoundEntry& sound : sound_library) {
        sounds_.push_back(load_sound(folder / (std::string(sound.name) + ".wav")));
    }
    open();
}

void Loudspeaker::play(Sound sound) {
    if (device_ == 0 && !no_device_) open();
    if (no_device_) return;
    last_heard_ = std::chrono::steady_clock::now();
    const std::scoped_lock lock(mutex_);
    mixer_.play(sounds_[sound.index()]);
}

void Loudspeaker::stop_all() {
    const std::scoped_lock lock(mutex_);
    mixer_.stop_all();
}

void Loudspeaker::set_volume(double volume) {
    const std::scoped_lock lock(mutex_);
    mixer_.set_volume(volume);
}

void Loudspeaker::rest_if_silent() {
    const auto now = std::chrono::steady_clock::now();
    if (const std::scoped_lock lock(mutex_); !mixer_.silent()) last_heard_ = now;
    if (now - last_heard_ > long_silence) close();
}

void Loudspeaker::open() {
    SDL_AudioSpec format{};
    format.freq = sample_rate;
    format.format = AUDIO_S16SYS;
    format.channels = 1;
    format.samples = buffer_samples;
    format.callback = fill;
    format.userdata = this;
    device_ = open_device(format);
    no_device_ = device_ == 0;
    if (no_device_) return report(std::string("no audio device, so no sound: ") + SDL_GetError());
    SDL_PauseAudioDevice(device_, 0);
}

// The device first gets the time to play a fade to its end, or leaving the app would click.
void Loudspeaker::close() {
    if (device_ == 0) return;
    stop_all();
    SDL_Delay(2 * buffer_samples * 1000 / sample_rate);
    SDL_CloseAudioDevice(device_);
    device_ = 0;
}

void Loudspeaker::fill(void* self, Uint8* bytes, int size) {
    auto& speaker = *static_cast<Loudspeaker*>(self);
    const std::scoped_lock lock(speaker.mutex_);
    speaker.mixer_.mix({reinterpret_cast<Sample*>(bytes), size / sizeof(Sample)});
}

}  // namespace tirno::desktop
