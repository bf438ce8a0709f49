// A host without window, speaker, disk or network, for the replay rig, the tests and the benchmark.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "assets/controls.h"
#include "core/fenster.h"
#include "machine/machine.h"
#include "platform/seeded_random.h"
#include "rig/inside.h"

namespace tirno {

// Serves the numbers that are queued, and seeded ones when there are none.
struct LoadedDice : SeededRandom {
    using SeededRandom::SeededRandom;

    double next() override {
        if (queued.empty()) return SeededRandom::next();
        const double number = queued.front();
        queued.pop_front();
        return number;
    }

    std::deque<double> queued;
};

// Remembers what it was asked to do; a stop-all is heard as "stop".
struct ListeningSpeaker : Speaker {
    void play(Sound sound) override { heard.push_back(sound.name()); }
    void stop_all() override { heard.emplace_back("stop"); }
    void set_volume(double to) override { volume = to; }

    std::vector<std::string_view> heard;
    double volume = 1;
};

struct NoScreen : Screen {
    void set_stretched(bool to) override { stretched = to; }
    void quit() override { ended = true; }

    bool stretched = false;
    bool ended = false;
};

struct MemoryStore : Store {
    std::string read() override { return record; }
    void write(std::string_view text) override { record = text; }
    void keep_damaged() override { damaged = record; }

    std::string record;
    std::string damaged;
};

// Keeps every request open until somebody calls its handler, and marks those that it is told to
// drop.
struct WaitingHttp : Http {
    struct Request {
        Kind kind;
        std::string url;
        Handler handler;
        bool dropped = false;
    };

    void get(Kind kind, const std::string& url, Handler handler) override {
        requests.push_back({kind, url, std::move(handler)});
    }
    void drop(Kind kind) override {
        for (Request& request : requests) request.dropped |= request.kind == kind;
    }

    std::vector<Request> requests;
};

struct Headless {
    explicit Headless(std::uint64_t seed = 1, const Deployment& deployment = {})
        : dice(seed), machine({dice, speaker, screen, &store, &http}, deployment) {}

    // Runs ticks; the speaker remembers the sounds of the last one only. Returns the step entered.
    int tick(int count = 1) {
        for (int i = 0; i < count; ++i) {
            speaker.heard.clear();
            machine.advance(now);
            now += tick_length;
        }
        return automat.ablauf.schritt();
    }

    // A press and a release in the middle of the area.
    void tap(Rect area, int pointer = 0) {
        machine.pointer_down(pointer, {area.x + area.width / 2, area.y + area.height / 2});
        machine.pointer_up(pointer);
    }

    // Taps the menu button, and ticks until the window stands open and takes taps.
    void open_menu() {
        tap(button_menu_area);
        tick(fenster::offen - 1);
    }

    LoadedDice dice;
    ListeningSpeaker speaker;
    NoScreen screen;
    MemoryStore store;
    WaitingHttp http;
    Machine machine;
    Automat& automat = MachineInside::automat(machine);
    Millis now{0};
};

}  // namespace tirno
