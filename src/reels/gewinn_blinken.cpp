// The winning symbols blink, as the code in `blinken` says, until the next game begins.

#include <string_view>

#include "reels/reels.h"

namespace tirno {
namespace {

// Which symbol blinks in each side reel's win rows, if any, and whether the middle does.
struct Auswahl {
    std::string_view links{};
    std::string_view rechts{};
    bool mitte = false;
};

// A crown win widens from the left reel to both side reels and then to the middle.
Auswahl auswahl(const Zustand& z) {
    const std::string_view code = z.blinken;
    if (code == "1") return {.mitte = true};
    if (code == "krone_L") return {.links = krone};
    if (code == "krone_R") return {.links = krone, .rechts = krone};
    if (code == "krone_M") return {.links = krone, .rechts = krone, .mitte = true};
    if (code == krone || code == "7") return {};
    return {.links = code, .rechts = code, .mitte = z.w5 == code || z.w5 == krone};
}

void aufleuchten(const Zustand& z, Walzen& walzen) {
    const auto walz = [](Walze& walze, int reihe, std::string_view symbol, std::string_view wahl) {
        if (!wahl.empty() && symbol == wahl) walze.leuchten(reihe, true);
    };
    const Auswahl wahl = auswahl(z);
    walz(walzen.links, 1, z.w1, wahl.links);
    walz(walzen.links, 2, z.w2, wahl.links);
    walz(walzen.rechts, 1, z.w3, wahl.rechts);
    walz(walzen.rechts, 2, z.w4, wahl.rechts);
    if (wahl.mitte) walzen.mitte.leuchten(1, true);
}

void erloeschen(Walzen& walzen) {
    for (Walze* walze : {&walzen.links, &walzen.mitte, &walzen.rechts}) {
        walze->leuchten(1, false);
        walze->leuchten(2, false);
    }
}

}  // namespace

Anzeigeklasse gewinn_blinken_20(Walzen& walzen) {
    const auto blinken = [&walzen](Automat& a, int position) {
        if (a.blinken.empty()) return;
        if (position == 3) aufleuchten(a, walzen);
        if (position == 5) erloeschen(walzen);
    };
    return {.letzte_position = 7, .aktion = blinken, .schleife_ab = 3};
}

}  // namespace tirno
