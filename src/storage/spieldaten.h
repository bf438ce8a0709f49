// The game data: the fields that outlive a run, and what the store and the server call them.
#pragma once

#include <algorithm>
#include <limits>
#include <string>
#include <string_view>

#include "core/zustand.h"
#include "platform/text.h"

namespace tirno {

// A number field of either type.
class Zahlenfeld {
public:
    constexpr Zahlenfeld(int Zustand::*feld) : ganz_(feld) {}
    constexpr Zahlenfeld(double Zustand::*feld) : reell_(feld) {}

    constexpr bool ganz() const { return ganz_ != nullptr; }
    double lesen(const Zustand& z) const { return ganz() ? z.*ganz_ : z.*reell_; }

    // A whole-number field must be given a value that an int can hold.
    void setzen(Zustand& z, double wert) const {
        if (ganz()) {
            z.*ganz_ = static_cast<int>(wert);
        } else {
            z.*reell_ = wert;
        }
    }

private:
    int Zustand::*ganz_ = nullptr;
    double Zustand::*reell_ = nullptr;
};

// The values that a field may take, without its offset. Only finite numbers are values.
struct Bereich {
    double kleinster = -std::numeric_limits<double>::max();
    double groesster = std::numeric_limits<double>::max();

    constexpr bool enthaelt(double wert) const { return wert >= kleinster && wert <= groesster; }

    // Something that is not a number becomes the least value, so that nothing falls outside.
    constexpr double begrenzt(double wert) const {
        return wert >= kleinster ? std::min(wert, groesster) : kleinster;
    }

    constexpr Bereich und(Bereich b) const {
        return {std::max(kleinster, b.kleinster), std::min(groesster, b.groesster)};
    }
};

inline constexpr Bereich ganzzahlig{std::numeric_limits<int>::min(),
                                    std::numeric_limits<int>::max()};

// Doubles count in single cents up to 2^53; beyond it 1e20 less a euro is still 1e20, and such a
// credit would be paid out for ever. An amount keeps the offset's distance from it, so that it
// counts in cents when it is held with the offset too. It may be negative, fractional or wider
// than its display, which then shows its last digits.
inline constexpr Bereich betraege{-(0x1p53 - zaehler_versatz), 0x1p53 - zaehler_versatz};

// Any other ultra flag would give games free of stake that are not ultra special games.
inline constexpr Bereich flagge{0, 1};

struct Spieldatum {
    Zahlenfeld feld;
    std::string_view schluessel;  // its key in the local store
    std::size_t antwortfeld;      // its place in the server's record
    std::string_view variable;    // its name in a save request
    double versatz = 0;           // the store keeps the offset, the server never sees it
    Bereich bereich{};            // what the store takes
    bool ganz_in_antwort = feld.ganz();

    // A reply's whole number drops its fraction, and then an int must hold it.
    constexpr Bereich in_antwort() const {
        return ganz_in_antwort ? bereich.und(ganzzahlig) : bereich;
    }

    // What the saves write, the store's with the offset and the server's without: never a value
    // that the load on the same side refuses. A payout can carry an amount that was loaded near
    // its bound beyond it, and then the save writes the bound.
    double in_den_speicher(const Zustand& z) const {
        return bereich.begrenzt(feld.lesen(z) - versatz) + versatz;
    }
    std::string an_den_server(const Zustand& z) const {
        return decimal_text_less(in_antwort().begrenzt(feld.lesen(z) - versatz) + versatz, versatz);
    }
};

// The store holds them in this order, with the customer id as its third line.
inline constexpr Spieldatum spieldaten[] = {
    {&Zustand::coins, "coins", 0, "coins", zaehler_versatz, betraege},
    {&Zustand::spiele, "spiele", 4, "d1"},
    {&Zustand::vol, "vol", 6, "d3", 0, {}, true},
    {&Zustand::auszahlquote, "auszahlquote", 7, "d4", 0, ganzzahlig},
    {&Zustand::sonderspiele, "sonderspiele", 5, "d2", zaehler_versatz, betraege},
    {&Zustand::ultra_sonderspiele, "ultra_sonderspiele", 10, "d7", 0, flagge},
    {&Zustand::muenzspeicher, "muenzspeicher", 8, "d5", zaehler_versatz, betraege},
    {&Zustand::jackpot_L, "jackpot_L", 11, "d8", 0, ganzzahlig},
    {&Zustand::jackpot_R, "jackpot_R", 12, "d9", 0, ganzzahlig},
    {&Zustand::jackpot_M, "jackpot_M", 13, "d10", 0, ganzzahlig},
    {&Zustand::display_jp_links, "display_jp_links", 14, "d11", 0, ganzzahlig},
    {&Zustand::display_jp_rechts, "display_jp_rechts", 15, "d12", 0, ganzzahlig},
    {&Zustand::top_risks, "top_risks", 16, "d13", 0, ganzzahlig},
};

}  // namespace tirno
