/*
 * Runs the reels from one constant record per reel, so a single class serves all three. A stop
 * writes one strip index per row into the game state, and pictures, symbols and resting places are
 * then looked up from those indices. A reel's layer is cleared on each change and holds either the
 * spinning band or the standing symbols.
 */
#include "reels/walzen.h"

#include <string>

namespace tirno {

// What tells one reel from another.
struct Walzenart {
    struct Reihe {
        // A pointer to member, so that a constant record can name a field of whichever state is
        // passed in later.
        int Zustand::*index = nullptr;  // the strip index that stands in it
        std::string_view bild{};
        std::string_view helles_bild{};  // only a win row has one
    };

    const Streifen& streifen;
    const WalzenLage& walzen_lage;
    int spalte;
    std::string_view band;
    std::string_view endung;  // of its symbols' names in the picture library
    // Loops over the rows must end here: the middle reel fills three of the four entries, and the
    // index of its last is null.
    int reihenzahl;
    std::array<Reihe, 4> reihen;
};

namespace {

// clang-format off
constexpr Walzenart linke_walze{walze_1, walzen_lage_links, 0, "bg_links", "", 4, {{
    {&Zustand::pos_1, "w_pos_1"},
    {&Zustand::zufall_1a, "w_pos_2", "w_pos_2_on"},
    {&Zustand::zufall_1b, "w_pos_3", "w_pos_3_on"},
    {&Zustand::zufall_1c, "w_pos_4"}}}};

constexpr Walzenart mittlere_walze{walze_2, walzen_lage_mitte, 1, "bg_mitte", "_m", 3, {{
    {&Zustand::pos_2, "w_pos_5"},
    {&Zustand::zufall_2a, "w_pos_6", "w_pos_6_on"},
    {&Zustand::zufall_2b, "w_pos_7"}}}};

constexpr Walzenart rechte_walze{walze_3, walzen_lage_rechts, 2, "bg_rechts", "", 4, {{
    {&Zustand::pos_3, "w_pos_8"},
    {&Zustand::zufall_3a, "w_pos_9", "w_pos_9_on"},
    {&Zustand::zufall_3b, "w_pos_10", "w_pos_10_on"},
    {&Zustand::zufall_3c, "w_pos_11"}}}};
// clang-format on

}  // namespace

void Walze::aufstellen(Automat& a) {
    anhalten(a);
    a.stage.add(ebene_);
}

void Walze::drehen() {
    ebene_.pictures.clear();
    tirno::aufstellen(ebene_, band_, art_.band, art_.band, spinning_reel_places[art_.spalte]);
}

// Also runs while the reel stands; its band has then left the layer.
void Walze::weiterdrehen() {
    band_.frame = (band_.frame + 1) % band_.symbol.frames();
}

void Walze::anhalten(Automat& a) {
    // The two half-weight ends of the draw are the same position, so all 24 are equally likely.
    const int position = a.wuerfeln(streifenlaenge);
    // Rows take neighbouring places, p to p + 3 on a side reel. This must come before the
    // pictures, because symbol() and lage() read these fields.
    for (int reihe = 0; reihe < art_.reihenzahl; ++reihe) {
        a.*art_.reihen[reihe].index = auf_dem_streifen(position + reihe);
    }

    ebene_.pictures.clear();
    for (int i = 0; i < art_.reihenzahl; ++i) {
        const int reihe = lage(a).von_unten[i];
        const Walzenart::Reihe& namen = art_.reihen[reihe];
        const Point platz{reel_x[art_.spalte], lage(a).y[reihe]};

        std::string bild = "w_";
        bild.append(symbol(a, reihe)).append(art_.endung);
        tirno::aufstellen(ebene_, matt_[reihe], namen.bild, bild, platz);
        if (namen.helles_bild.empty()) continue;
        tirno::aufstellen(ebene_, hell_[reihe], namen.helles_bild, bild.append("_on"), platz);
    }
}

// Counts from the resting place, not the current one, so calls don't add up: with a rest of 100, 2
// and then -2 give 102 and then 98.
void Walze::federn(const Zustand& z, int tiefer) {
    for (int reihe = 0; reihe < art_.reihenzahl; ++reihe) {
        matt_[reihe].place.y = hell_[reihe].place.y = lage(z).y[reihe] + tiefer;
    }
}

std::string_view Walze::symbol(const Zustand& z, int reihe) const {
    return art_.streifen[auf_dem_streifen(z.*art_.reihen[reihe].index)];
}

// The index in the top row alone picks the layout for the whole reel.
const Lage& Walze::lage(const Zustand& z) const {
    return art_.walzen_lage[auf_dem_streifen(z.*art_.reihen[0].index)];
}

Walzen::Walzen() : links(linke_walze), mitte(mittlere_walze), rechts(rechte_walze) {}

void Walzen::aufstellen(Automat& a) {
    for (Walze* walze : {&links, &mitte, &rechts}) walze->aufstellen(a);
}

void Walzen::drehen() {
    for (Walze* walze : {&links, &mitte, &rechts}) walze->drehen();
}

// The returned function holds this object's address, so the reels must outlive it and stay in
// place.
Anzeigeklasse Walzen::lauf() {
    return {1, [this](Automat&, int) {
                for (Walze* walze : {&links, &mitte, &rechts}) walze->weiterdrehen();
            }};
}

}  // namespace tirno
