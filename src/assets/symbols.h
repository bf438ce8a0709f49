// The picture library: the name of every symbol that the machine can ask for.
//
// A symbol has one image for each of its frames. The images are numbered straight through the
// library, and that number is all a host needs to find one in the baked artwork.
#pragma once

#include <array>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <string_view>

namespace tirno {

inline constexpr int spin_frames = 8;    // one frame a tick, round and round
inline constexpr int button_frames = 2;  // at rest, then held down

// The frames of "schrift", a face of fixed pitch. The last stands for every other character.
inline constexpr std::u32string_view glyphs =
    U" !\"#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`"
    U"abcdefghijklmnopqrstuvwxyz{|}~ÄÖÜäöüß\uFFFD";

struct SymbolEntry {
    std::string_view name;
    int frames = 1;
};

// clang-format off
inline constexpr SymbolEntry symbol_library[] = {
    // The reels: side symbols, middle symbols, the spinning strips and the panel over them.
    {"w_krone"}, {"w_krone_on"}, {"w_10"}, {"w_10_on"}, {"w_20"}, {"w_20_on"}, {"w_30"},
    {"w_30_on"}, {"w_40"}, {"w_40_on"}, {"w_70"}, {"w_70_on"}, {"w_90"}, {"w_90_on"}, {"w_160"},
    {"w_160_on"}, {"w_190"}, {"w_190_on"},
    {"w_krone_m"}, {"w_krone_m_on"}, {"w_10_m"}, {"w_10_m_on"}, {"w_20_m"}, {"w_20_m_on"},
    {"w_30_m"}, {"w_30_m_on"}, {"w_40_m"}, {"w_40_m_on"}, {"w_70_m"}, {"w_70_m_on"}, {"w_90_m"},
    {"w_90_m_on"}, {"w_160_m"}, {"w_160_m_on"}, {"w_190_m"}, {"w_190_m_on"}, {"w_10g_m"},
    {"w_10g_m_on"}, {"w_1010bonus_m"}, {"w_1010bonus_m_on"}, {"w_fr_m"}, {"w_fr_m_on"},
    {"w_1010_m"}, {"w_1010_m_on"}, {"w_10bonus_m"}, {"w_10bonus_m_on"},
    {"bg_links", spin_frames}, {"bg_mitte", spin_frames}, {"bg_rechts", spin_frames},
    {"walzenpanel"},

    // The printed glass.
    {"bg"}, {"bg_green"}, {"bg_blue"}, {"bg_blue_on"}, {"tirno_gelb"}, {"tirno_rot"},
    {"tirno_blau"}, {"balken_links"}, {"balken_rechts"}, {"tafel_ausspielung_links"},
    {"tafel_ausspielung_rechts"}, {"pfeil_links_oben"}, {"pfeil_rechts_oben"},

    // The ladders.
    {"r_00"}, {"r_00_on"}, {"r_20"}, {"r_20_on"}, {"r_40"}, {"r_40_on"}, {"r_90"}, {"r_90_on"},
    {"r_190"}, {"r_190_on"}, {"r_10"}, {"r_10_on"}, {"r_30"}, {"r_30_on"}, {"r_70"}, {"r_70_on"},
    {"r_160"}, {"r_160_on"},
    {"r_3s_gelb"}, {"r_3s_rot"}, {"r_3s_rot_on"}, {"r_3s_blau"}, {"r_3s_blau_on"},
    {"r_6s_gelb"}, {"r_6s_rot"}, {"r_6s_rot_on"}, {"r_6s_blau"}, {"r_6s_blau_on"},
    {"r_12s_gelb"}, {"r_12s_rot"}, {"r_12s_rot_on"}, {"r_12s_blau"}, {"r_12s_blau_on"},
    {"r_25s_gelb"}, {"r_25s_rot"}, {"r_25s_rot_on"}, {"r_25s_blau"}, {"r_25s_blau_on"},
    {"r_50s_gelb"}, {"r_50s_rot"}, {"r_50s_rot_on"}, {"r_50s_blau"}, {"r_50s_blau_on"},
    {"r_100sl_gelb"}, {"r_100sl_rot"}, {"r_100sl_rot_on"}, {"r_100sl_blau"}, {"r_100sl_blau_on"},
    {"r_2s_gelb"}, {"r_2s_rot"}, {"r_2s_rot_on"}, {"r_2s_blau"}, {"r_2s_blau_on"},
    {"r_5s_gelb"}, {"r_5s_rot"}, {"r_5s_rot_on"}, {"r_5s_blau"}, {"r_5s_blau_on"},
    {"r_10s_gelb"}, {"r_10s_rot"}, {"r_10s_rot_on"}, {"r_10s_blau"}, {"r_10s_blau_on"},
    {"r_20s_gelb"}, {"r_20s_rot"}, {"r_20s_rot_on"}, {"r_20s_blau"}, {"r_20s_blau_on"},
    {"r_40s_gelb"}, {"r_40s_rot"}, {"r_40s_rot_on"}, {"r_40s_blau"}, {"r_40s_blau_on"},
    {"r_100s_gelb"}, {"r_100s_rot"}, {"r_100s_rot_on"}, {"r_100s_blau"}, {"r_100s_blau_on"},
    {"r_20u"}, {"r_20u_on"}, {"r_25u"}, {"r_25u_on"}, {"r_40u"}, {"r_40u_on"}, {"r_50u"},
    {"r_50u_on"}, {"tafel_links"}, {"tafel_links_on"}, {"tafel_rechts"}, {"tafel_rechts_on"},
    {"pfeil_links"}, {"pfeil_links_on"}, {"pfeil_rechts"}, {"pfeil_rechts_on"}, {"START"},
    {"START_on"},

    // The level displays and the small indicators.
    {"bonusstufe_L_0"}, {"bonusstufe_L_1"}, {"bonusstufe_L_2"}, {"bonusstufe_L_3"},
    {"bonusstufe_L_4"}, {"bonusstufe_L_5"}, {"bonusstufe_L_1w"}, {"bonusstufe_L_2w"},
    {"bonusstufe_L_3w"}, {"bonusstufe_L_4w"}, {"bonusstufe_L_5w"},
    {"bonusstufe_R_0"}, {"bonusstufe_R_1"}, {"bonusstufe_R_2"}, {"bonusstufe_R_3"},
    {"bonusstufe_R_4"}, {"bonusstufe_R_5"}, {"bonusstufe_R_1w"}, {"bonusstufe_R_2w"},
    {"bonusstufe_R_3w"}, {"bonusstufe_R_4w"}, {"bonusstufe_R_5w"},
    {"jackpot_L_0"}, {"jackpot_L_1"}, {"jackpot_L_2"}, {"jackpot_L_3"}, {"jackpot_L_4"},
    {"jackpot_L_5"},
    {"jackpot_M_0"}, {"jackpot_M_1"}, {"jackpot_M_2"}, {"jackpot_M_3"}, {"jackpot_M_4"},
    {"jackpot_M_5"},
    {"jackpot_R_0"}, {"jackpot_R_1"}, {"jackpot_R_2"}, {"jackpot_R_3"}, {"jackpot_R_4"},
    {"jackpot_R_5"},
    {"top_risiko_0"}, {"top_risiko_1"}, {"top_risiko_2"}, {"top_risiko_3"},
    {"automatik_1"}, {"automatik_2"}, {"automatik_3"},
    {"display_ausloesung"}, {"display_ausloesung_on"}, {"punkt_red_s"}, {"punkt_red_s_on"},
    {"punkt_red_u"}, {"punkt_red_u_on"},

    // The digit displays: their frames, the payout field, and the yellow, red and green digits.
    {"display_coins"}, {"display_sonderspiele"}, {"display_muenzspeicher"},
    {"display_muenzspeicher2"}, {"button_light2", button_frames},
    {"y0"}, {"y1"}, {"y2"}, {"y3"}, {"y4"}, {"y5"}, {"y6"}, {"y7"}, {"y8"}, {"y9"},
    {"r0"}, {"r1"}, {"r2"}, {"r3"}, {"r4"}, {"r5"}, {"r6"}, {"r7"}, {"r8"}, {"r9"},
    {"g0"}, {"g1"}, {"g2"}, {"g3"}, {"g4"}, {"g5"}, {"g6"}, {"g7"}, {"g8"}, {"g9"},

    // The buttons.
    {"button_strt", button_frames}, {"button_strt_on", button_frames},
    {"button_stp", button_frames}, {"button_stp_on", button_frames},
    {"button_risk", button_frames}, {"button_risk_on", button_frames},
    {"button_tln", button_frames}, {"button_tln_on", button_frames},
    {"_button_aut", button_frames}, {"_button_aut_halb", button_frames},
    {"_button_aut_on", button_frames},
    {"menu"}, {"button_menu", button_frames},

    // The windows and their lettering.
    {"_fenster_menu"}, {"menu_fenster"}, {"menu_auszahlquote"}, {"slider"}, {"head", button_frames},
    {"xx", button_frames}, {"menu_exit", button_frames}, {"menu_reset", button_frames},
    {"btn_vollbild", button_frames},
    {"fenster_laden"}, {"fenster_fehler"}, {"fenster_fehler_klein"},
    {"schrift", int{glyphs.size()}},
};
// clang-format on

// The number of each symbol's first image, and behind them the count of all images.
inline constexpr auto first_images = [] {
    std::array<int, std::size(symbol_library) + 1> first{};
    for (std::size_t i = 0; i < std::size(symbol_library); ++i) {
        first[i + 1] = first[i] + symbol_library[i].frames;
    }
    return first;
}();
inline constexpr int image_count = first_images.back();

// The place of a name in a table. A name that is not there fails the build where it is a constant,
// and ends the program where it is not.
template <typename Table>
constexpr std::uint16_t index_of(const Table& table, std::string_view name) {
    for (std::size_t i = 0; i < std::size(table); ++i) {
        if (table[i].name == name) return static_cast<std::uint16_t>(i);
    }
    std::abort();
}

class Symbol {
public:
    constexpr Symbol() = default;
    constexpr explicit Symbol(std::string_view name) : index_(index_of(symbol_library, name)) {}

    constexpr std::string_view name() const { return symbol_library[index_].name; }
    constexpr int frames() const { return symbol_library[index_].frames; }
    constexpr int image(int frame = 0) const { return first_images[index_] + frame; }

    friend constexpr bool operator==(Symbol, Symbol) = default;

private:
    std::uint16_t index_ = 0;
};

}  // namespace tirno
