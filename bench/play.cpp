// How fast the machine runs without a host, and whether it grows as it runs.

#include <benchmark/benchmark.h>
#include <malloc.h>

#include "assets/controls.h"
#include "rig/headless.h"

namespace tirno {
namespace {

// Afterwards ticks alone must keep the games coming, because play_until taps nothing and has no
// other way out of its loop.
void switch_on_the_automatics(Headless& host) {
    host.tick(30);
    for (int level = 1; level <= 7; ++level) {
        host.tap(btn_rsk_links_area);
        host.tap(btn_rsk_rechts_area);
    }
    host.tap(btn_aut_area);
}

// The goal is a total, not a number to add: after 1000 games, a call with 1'000'000 plays 999'000
// more.
void play_until(Headless& host, double games) {
    while (host.automat.spiele < games) host.tick();
}

void open_and_close_the_menu(Headless& host) {
    host.tap(button_menu_area);
    host.tick(6);
    // The close button's area is relative to the menu window, so it is moved by the window's
    // corner before the tap.
    host.tap(rss_close_area.moved(menu_window_area.corner()));
    while (host.automat.fenster_schliessen != 0) host.tick();
}

// The C library counts arena blocks and mapped blocks apart, so a large block may show only in the
// second number. As doubles, differences can fall below zero without wrapping.
double heap_bytes() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd);
}

// One item is one tick.
void play(benchmark::State& state) {
    Headless host;
    switch_on_the_automatics(host);
    for ([[maybe_unused]] auto _ : state) benchmark::DoNotOptimize(host.tick());
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(play);

void memory(benchmark::State& state) {
    for ([[maybe_unused]] auto _ : state) {
        Headless host;
        switch_on_the_automatics(host);
        open_and_close_the_menu(host);
        play_until(host, 1000);
        // What the first games and the first menu allocate for good falls into this baseline and
        // not into the growth.
        const double after_a_thousand = heap_bytes();
        play_until(host, 1'000'000);
        const double after_a_million = heap_bytes();

        for (int opening = 0; opening < 10'000; ++opening) open_and_close_the_menu(host);
        const double after_the_menus = heap_bytes();

        state.counters["bytes_at_1000_games"] = after_a_thousand;
        state.counters["growth_by_1000000_games"] = after_a_million - after_a_thousand;
        state.counters["growth_by_10000_menus"] = after_the_menus - after_a_million;
    }
}
BENCHMARK(memory)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace tirno

BENCHMARK_MAIN();
