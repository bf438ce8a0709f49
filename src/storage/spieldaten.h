// The game data: the fields that outlive a run, and what the store and the server call them.
#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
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
};

// What an int field makes of a finite number: it drops the fraction, toward zero, and wraps at 32
// bits. The remainder of a whole double is exact, so this needs no conversion that could overflow.
inline double als_int(double zahl) {
    constexpr double umfang = 0x1p32;
    double rest = std::fmod(std::trunc(zahl), umfang);
    if (rest < -umfang / 2) rest += umfang;
    if (rest >= umfang / 2) rest -= umfang;
    return rest + 0.0;  // no -0
}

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
    Bereich bereich{};            // what the store takes, and a reply's number after its wrap
    bool ganz_in_antwort = feld.ganz();

    // The value that a number of the server's reply gives the field, or nothing when the field
    // cannot take it: a whole number wraps as an int does, and an amount must count in cents.
    std::optional<double> aus_antwort(double zahl) const {
        if (!std::isfinite(zahl)) return std::nullopt;
        if (ganz_in_antwort) zahl = als_int(zahl);
        if (!bereich.enthaelt(zahl)) return std::nullopt;
        return zahl + versatz;
    }

    // What the saves write, the store's with the offset and the server's without: never a value
    // that the load on the same side refuses or changes. A payout can carry an amount that was
    // loaded near its bound beyond it, and then the save writes the bound.
    double in_den_speicher(const Zustand& z) const {
        return bereich.begrenzt(feld.lesen(z) - versatz) + versatz;
    }
    std::string an_den_server(const Zustand& z) const {
        double wert = bereich.begrenzt(feld.lesen(z) - versatz);
        if (ganz_in_antwort) wert = als_int(wert);
        return decimal_text_less(wert + versatz, versatz);
    }
};

// The store holds them in this order, with the customer id as its third line.
inline constexpr Spieldatum spieldaten[] = {
    {&Zustand::coins, "coins", 0, "coins", zaehler_versatz, betraege},
    {&Zustand::spiele, "spiele", 4, "d1"},
    {&Zustand::vol, "vol", 6, "d3", 0, {}, true},
    {&Zustand::auszahlquote, "auszahlquote", 7, "d4"},
    {&Zustand::sonderspiele, "sonderspiele", 5, "d2", zaehler_versatz, betraege},
    {&Zustand::ultra_sonderspiele, "ultra_sonderspiele", 10, "d7", 0, flagge},
    {&Zustand::muenzspeicher, "muenzspeicher", 8, "d5", zaehler_versatz, betraege},
    {&Zustand::jackpot_L, "jackpot_L", 11, "d8"},
    {&Zustand::jackpot_R, "jackpot_R", 12, "d9"},
    {&Zustand::jackpot_M, "jackpot_M", 13, "d10"},
    {&Zustand::display_jp_links, "display_jp_links", 14, "d11"},
    {&Zustand::display_jp_rechts, "display_jp_rechts", 15, "d12"},
    {&Zustand::top_risks, "top_risks", 16, "d13"},
};

}  // namespace tirno
