// What a host fills in: the machine's only ways to the world outside.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "assets/sounds.h"

namespace tirno {

struct Random {
    virtual ~Random() = default;

    // A uniform number in [0, 1). Every draw of the machine takes exactly one.
    virtual double next() = 0;
};

struct Speaker {
    static constexpr double max_volume = 2;

    virtual ~Speaker() = default;

    // Starts one more playback, at `sound_volume` under the global volume. Playbacks overlap.
    virtual void play(Sound sound) = 0;
    virtual void stop_all() = 0;
    // Sets the global volume, from 0 to `max_volume`, for the running playbacks too.
    virtual void set_volume(double volume) = 0;
};

struct Screen {
    virtual ~Screen() = default;

    // Stretches the picture over the whole screen, or goes back to keeping its proportions.
    virtual void set_stretched(bool stretched) = 0;
    // Ends the app. The machine has already stopped its clock and its sounds.
    virtual void quit() = 0;
};

// Where the app keeps its game data, as one record of text.
struct Store {
    static constexpr std::string_view name = "tirno";

    virtual ~Store() = default;

    // The record written last; empty if there is none.
    virtual std::string read() = 0;
    // Called at every pass of the main loop, mostly with the record that is already there.
    virtual void write(std::string_view record) = 0;
    // The record just read cannot be used, and the next write would replace it.
    virtual void keep_damaged() = 0;
};

struct Http {
    // Receives the reply's body, or nothing after a network error or an error status.
    using Handler = std::function<void(std::optional<std::string_view> body)>;
    // What a request is for, so that the open requests of one kind can be dropped together.
    enum class Kind { load, save };

    virtual ~Http() = default;

    // Sends a GET request past every cache. The handler is called once, between two ticks, unless
    // the request is dropped before.
    virtual void get(Kind kind, const std::string& url, Handler handler) = 0;
    // The open requests of `kind` are no longer wanted: their handlers are never called, and the
    // host ends them, so that they hold no connection. Later requests of the kind go out as ever.
    virtual void drop(Kind kind) = 0;
};

struct Ports {
    Random& random;
    Speaker& speaker;
    Screen& screen;
    Store* store = nullptr;  // only the app build uses it
    Http* http = nullptr;    // only the web builds use it
};

}  // namespace tirno
