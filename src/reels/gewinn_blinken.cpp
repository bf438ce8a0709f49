// The winning symbols blink, as the code in `blinken` says, until the next game begins.

#include <string>
#include <string_view>

#include "reels/reels.h"

namespace tirno {
namespace {

// One of the five places of the win line.
struct Platz {
    Walze Walzen::*walze;
    int reihe;
    std::string Zustand::*symbol;
};

constexpr Platz walz_w1{&Walzen::links, 1, &Zustand::w1};
constexpr Platz walz_w2{&Walzen::links, 2, &Zustand::w2};
constexpr Platz walz_w3{&Walzen::rechts, 1, &Zustand::w3};
constexpr Platz walz_w4{&Walzen::rechts, 2, &Zustand::w4};
constexpr Platz walz_w5{&Walzen::mitte, 1, &Zustand::w5};

// A crown win's blink widens from the left reel to both side reels and then to the middle. Any
// other code is the middle alone, or the symbol of a line.
bool blinkt(const Zustand& z, const Platz& platz) {
    const std::string_view code = z.blinken;
    const std::string_view symbol = z.*platz.symbol;
    const bool mitte = platz.walze == &Walzen::mitte;

    if (code == krone || code == "7") return false;
    if (code == "krone_L") return symbol == krone && platz.walze == &Walzen::links;
    if (code == "krone_R") return symbol == krone && !mitte;
    if (code == "krone_M") return symbol == krone || mitte;
    if (code == "1") return mitte;
    return symbol == code || (mitte && symbol == krone);
}

}  // namespace

Anzeigeklasse gewinn_blinken_20(Walzen& walzen) {
    const auto blinken = [&walzen](Automat& a, int position) {
        if (a.blinken.empty()) return;
        for (const Platz& platz : {walz_w1, walz_w2, walz_w3, walz_w4, walz_w5}) {
            Walze& walze = walzen.*platz.walze;
            if (position == 3 && blinkt(a, platz)) walze.leuchten(platz.reihe, true);
            if (position == 5) walze.leuchten(platz.reihe, false);
        }
    };
    return {.letzte_position = 7, .aktion = blinken, .schleife_ab = 3};
}

}  // namespace tirno
