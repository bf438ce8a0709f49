// SDL converts the mixer's mono signal to whatever the device wants.
#include "desktop/loudspeaker.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "desktop/report.h"
#include "platform/owned.h"

namespace tirno::desktop {
namespace {

using Samples = std::chrono::duration<std::int64_t, std::ratio<1, sample_rate>>;

constexpr Samples buffer_length{1024};
constexpr auto buffer_time = std::chrono::ceil<std::chrono::milliseconds>(buffer_length);
constexpr std::size_t expected_bytes = 16 << 20;
constexpr std::chrono::seconds long_silence{10};

void load_sound(const std::filesystem::path& file, std::pmr::vector<Sample>& sound) {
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
    sound.assign(samples, samples + size / sizeof(Sample));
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

Loudspeaker::Loudspeaker(const std::filesystem::path& folder) : sound_memory_(expected_bytes) {
    for (const Sound sound : sound_library) {
        for (int take = 0; take < sound.takes(); ++take) {
            load_sound(folder / (take_file(sound, take) + ".wav"), takes_.emplace_back());
        }
    }
    // The takes are handed out once all are in, so that no growth of the list can move one.
    auto take = takes_.begin();
    for (const Sound sound : sound_library) {
        Takes& takes = sounds_.emplace_back();
        for (int i = 0; i < sound.takes(); ++i) takes.add(*take++);
    }
    open();
}

// A sound starts as far into the next buffer as this one has run, so every sound is equally late
// and a rhythm of ticks stays even.
void Loudspeaker::play(Sound sound) {
    if (device_ == 0 && !no_device_) open();
    if (no_device_) return;
    const std::scoped_lock lock(mutex_);
    last_heard_ = Time::now();
    const auto delay = std::min<Time::duration>(last_heard_ - last_filled_, buffer_time);
    mixer_.play(sounds_[sound.index()].next(), std::chrono::floor<Samples>(delay).count());
}

void Loudspeaker::stop_all() {
    const std::scoped_lock lock(mutex_);
    mixer_.stop_all();
}

void Loudspeaker::set_volume(double volume) {
    const std::scoped_lock lock(mutex_);
    mixer_.set_volume(volume);
}

std::chrono::milliseconds Loudspeaker::rest_if_silent() {
    const auto now = Time::now();
    if (const std::scoped_lock lock(mutex_); !mixer_.silent()) last_heard_ = now;
    if (now - last_heard_ >= long_silence) close();
    if (device_ == 0) return std::chrono::milliseconds::max();
    return std::chrono::ceil<std::chrono::milliseconds>(last_heard_ + long_silence - now);
}

void Loudspeaker::open() {
    SDL_AudioSpec format{};
    format.freq = sample_rate;
    format.format = AUDIO_S16SYS;
    format.channels = 1;
    format.samples = buffer_length.count();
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
    SDL_Delay(2 * buffer_time.count());
    SDL_CloseAudioDevice(device_);
    device_ = 0;
}

void Loudspeaker::fill(void* self, Uint8* bytes, int size) {
    auto& speaker = *static_cast<Loudspeaker*>(self);
    const std::scoped_lock lock(speaker.mutex_);
    speaker.last_filled_ = Time::now();
    speaker.mixer_.mix({reinterpret_cast<Sample*>(bytes), size / sizeof(Sample)});
}

}  // namespace tirno::desktop
