// The lamps of the front, and sets of them. Names are looked up while the program is compiled, so
// a misspelt lamp fails the build and a step never searches.
#pragma once

#include <cstdint>
#include <iterator>
#include <string_view>

#include "assets/places.h"
#include "assets/symbols.h"

namespace tirno {

// A picture of the front, by its number in `front_places`.
using Bild = std::uint16_t;

constexpr Bild bild(std::string_view name) {
    return index_of(front_places, name);
}

// A special-game rung has a red and a blue lit picture; any other lamp has one for both modes.
struct Lampe {
    std::string_view name;
    Bild rot;
    Bild blau;

    constexpr Lampe(std::string_view lampe, std::string_view an) : Lampe(lampe, an, an) {}
    constexpr Lampe(std::string_view lampe, std::string_view rot_an, std::string_view blau_an)
        : name(lampe), rot(bild(rot_an)), blau(bild(blau_an)) {}
};

// clang-format off
inline constexpr Lampe alle_lampen[] = {
    {"r_20", "r_20_on"}, {"r_40", "r_40_on"}, {"r_90", "r_90_on"}, {"r_190", "r_190_on"},
    {"r_3s", "r_3s_rot_on", "r_3s_blau_on"},    {"r_6s", "r_6s_rot_on", "r_6s_blau_on"},
    {"r_12s", "r_12s_rot_on", "r_12s_blau_on"}, {"r_25s", "r_25s_rot_on", "r_25s_blau_on"},
    {"r_50s", "r_50s_rot_on", "r_50s_blau_on"}, {"r_100sl", "r_100sl_rot_on", "r_100sl_blau_on"},

    {"r_10", "r_10_on"}, {"r_30", "r_30_on"}, {"r_70", "r_70_on"}, {"r_160", "r_160_on"},
    {"r_2s", "r_2s_rot_on", "r_2s_blau_on"},    {"r_5s", "r_5s_rot_on", "r_5s_blau_on"},
    {"r_10s", "r_10s_rot_on", "r_10s_blau_on"}, {"r_20s", "r_20s_rot_on", "r_20s_blau_on"},
    {"r_40s", "r_40s_rot_on", "r_40s_blau_on"}, {"r_100sr", "r_100sr_rot_on", "r_100sr_blau_on"},

    {"r_20u", "r_20u_on"}, {"r_25u", "r_25u_on"}, {"r_40u", "r_40u_on"}, {"r_50u", "r_50u_on"},
    {"r_00_L", "r_00_L_on"}, {"r_00_R", "r_00_R_on"},
    {"pfeil_links", "pfeil_links_on"}, {"pfeil_rechts", "pfeil_rechts_on"},
    {"tafel_links", "tafel_links_on"}, {"tafel_rechts", "tafel_rechts_on"},
    {"display_ausloesung_L", "display_ausloesung_L_on"},
    {"display_ausloesung_R", "display_ausloesung_R_on"},
    {"punkt_red_s", "punkt_red_s_on"}, {"punkt_red_u", "punkt_red_u_on"},
    {"START_1", "START_1_on"}, {"START_2", "START_2_on"}, {"START_3", "START_3_on"},
    {"START_4", "START_4_on"}, {"START_5", "START_5_on"}, {"START_6", "START_6_on"},

    {"bonusstufe_L_2w", "bonusstufe_L_2w"}, {"bonusstufe_L_3w", "bonusstufe_L_3w"},
    {"bonusstufe_L_4w", "bonusstufe_L_4w"}, {"bonusstufe_L_5w", "bonusstufe_L_5w"},
    {"bonusstufe_R_2w", "bonusstufe_R_2w"}, {"bonusstufe_R_3w", "bonusstufe_R_3w"},
    {"bonusstufe_R_4w", "bonusstufe_R_4w"}, {"bonusstufe_R_5w", "bonusstufe_R_5w"},
};
// clang-format on

// A set of lamps: bit n stands for `alle_lampen[n]`.
struct Lampen {
    std::uint64_t bits = 0;

    friend constexpr Lampen operator|(Lampen a, Lampen b) { return {a.bits | b.bits}; }
    friend constexpr Lampen operator&(Lampen a, Lampen b) { return {a.bits & b.bits}; }
    friend constexpr Lampen operator-(Lampen a, Lampen b) { return {a.bits & ~b.bits}; }
    friend constexpr bool operator==(Lampen, Lampen) = default;
};
static_assert(std::size(alle_lampen) <= 64);

constexpr Lampen lampe(std::string_view name) {
    return {std::uint64_t{1} << index_of(alle_lampen, name)};
}

// Lamps that follow one another in `alle_lampen`, each with a number: the rungs of a ladder, say.
struct Reihe {
    Lampen erste;
    int erste_nummer;
    int letzte_nummer;

    // No lamp for a number outside the row.
    constexpr Lampen operator()(int nummer) const {
        if (nummer < erste_nummer || nummer > letzte_nummer) return {};
        return {erste.bits << (nummer - erste_nummer)};
    }
    constexpr Lampen operator()(int von, int bis) const {
        Lampen lampen;
        for (int nummer = von; nummer <= bis; ++nummer) lampen = lampen | (*this)(nummer);
        return lampen;
    }
    constexpr Lampen alle() const { return (*this)(erste_nummer, letzte_nummer); }
};

// Numbered pictures at one place, of which one is shown: a level display.
struct Gruppe {
    Bild erstes;
    int erste_nummer;
    int letzte_nummer;

    constexpr Bild operator[](int nummer) const { return erstes + nummer - erste_nummer; }
};

// The ultra lamps stand above the ladders as 25, 50, 40, 20; their row counts by the prize.
inline constexpr Lampen r_20u = lampe("r_20u");
inline constexpr Lampen r_25u = lampe("r_25u");
inline constexpr Lampen r_40u = lampe("r_40u");
inline constexpr Lampen r_50u = lampe("r_50u");
inline constexpr Reihe ultra_reihe{r_20u, 1, 4};
inline constexpr Lampen ultra_lampen = ultra_reihe.alle();

inline constexpr Gruppe top_risiko{bild("top_risiko_0"), 0, 3};
inline constexpr Gruppe automatik{bild("automatik_1"), 1, 3};

}  // namespace tirno
