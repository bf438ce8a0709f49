// The game data: the fields that outlive a run, and what the store and the server call them.
#pragma once

#include <algorithm>
#include <limits>
#include <span>
#include <string_view>

#include "assets/places.h"
#include "core/zustand.h"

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

// The values that a field may take, without its offset.
struct Bereich {
    double kleinster = -std::numeric_limits<double>::infinity();
    double groesster = std::numeric_limits<double>::infinity();
};

// An amount that its display cannot show comes only from damaged data: paid out a euro a tick, a
// billion cents would take days, and in doubles 1e20 less a euro is still 1e20.
constexpr Bereich was_zeigt(std::span<const DigitPlace> stellen) {
    double groesster = 1;
    for (std::size_t i = 0; i < stellen.size(); ++i) groesster *= 10;
    return {0, groesster - 1};
}

// Any other ultra flag would give games free of stake that are not ultra special games.
inline constexpr Bereich flagge{0, 1};

struct Spieldatum {
    Zahlenfeld feld;
    std::string_view schluessel;  // its key in the local store
    std::size_t antwortfeld;      // its place in the server's record
    std::string_view variable;    // its name in a save request
    double versatz = 0;           // the store keeps the offset, the server never sees it
    Bereich bereich{};

    // Anything else makes the whole record or reply damaged.
    constexpr bool erlaubt(double wert) const {
        return wert >= bereich.kleinster && wert <= bereich.groesster;
    }

    // What a save writes, with the offset: never more than a load takes. An award can lift the
    // special games above 9999 until the display refresh caps them, and a save may fall between.
    double zu_speichern(const Zustand& z) const {
        return std::min(feld.lesen(z) - versatz, bereich.groesster) + versatz;
    }
};

// The store holds them in this order, with the customer id as its third line.
inline constexpr Spieldatum spieldaten[] = {
    {&Zustand::coins, "coins", 0, "coins", zaehler_versatz, was_zeigt(bank_digits)},
    {&Zustand::spiele, "spiele", 4, "d1"},
    {&Zustand::vol, "vol", 6, "d3"},
    {&Zustand::auszahlquote, "auszahlquote", 7, "d4"},
    {&Zustand::sonderspiele, "sonderspiele", 5, "d2", zaehler_versatz,
     was_zeigt(special_games_digits)},
    {&Zustand::ultra_sonderspiele, "ultra_sonderspiele", 10, "d7", 0, flagge},
    {&Zustand::muenzspeicher, "muenzspeicher", 8, "d5", zaehler_versatz, was_zeigt(credit_digits)},
    {&Zustand::jackpot_L, "jackpot_L", 11, "d8"},
    {&Zustand::jackpot_R, "jackpot_R", 12, "d9"},
    {&Zustand::jackpot_M, "jackpot_M", 13, "d10"},
    {&Zustand::display_jp_links, "display_jp_links", 14, "d11"},
    {&Zustand::display_jp_rechts, "display_jp_rechts", 15, "d12"},
    {&Zustand::top_risks, "top_risks", 16, "d13"},
};

}  // namespace tirno
