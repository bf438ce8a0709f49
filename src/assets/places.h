// Where the pictures of the machine's front stand. A place is a picture's top left corner.
#pragma once

#include <string_view>

#include "assets/geometry.h"

namespace tirno {

// Holds the fixed positions, in picture units, for the layers of the front, the reels and the
// digit displays; it is compile-time data without behaviour. front_places pairs a name with the
// symbol to draw and a first state, and its order decides what covers what. The reel tables share
// one index for each reel. The digit tables run from the lowest digit upward, and go with the row
// constant above them, which gives the y that their entries leave out.
struct Placement {
    // Tells placements apart even where they share a picture: r_00_L and r_00_R are two entries
    // that both draw r_00.
    std::string_view name;
    // May lie outside the picture: display_muenzspeicher stands at y -1, so its first row of
    // pixels falls above the top edge.
    Point place;
    // The state before anything is switched. Of the eleven pictures at {102, 353}, for example,
    // only bonusstufe_L_0 starts shown.
    bool shown_at_first = true;
    // Left out, it equals the name, which works because name is declared, and so initialised,
    // first. r_20 therefore draws the symbol r_20, while START_1 to START_6 all give START and
    // share one image.
    std::string_view symbol = name;
};

// These two words keep the long table below readable. A lit twin comes after its plain one there,
// at the same corner, so it lies on top when shown; moved ahead of it, the lit one could vanish
// behind the plain one.
inline constexpr bool shown = true;
inline constexpr bool hidden = false;

// Everything that lies over the reels and never moves, from the bottom of the stack to the top.
// clang-format off
inline constexpr Placement front_places[] = {
    {"bg", {0, 0}, shown}, {"display_coins", {318, 5}, shown}, {"menu", {0, 0}, shown},
    {"display_ausloesung_L", {150, 400}, shown, "display_ausloesung"},
    {"display_ausloesung_R", {364, 400}, shown, "display_ausloesung"},
    {"display_ausloesung_L_on", {150, 400}, hidden, "display_ausloesung_on"},
    {"display_ausloesung_R_on", {364, 400}, hidden, "display_ausloesung_on"},
    {"balken_links", {64, 365}, shown}, {"balken_rechts", {440, 365}, shown},
    {"top_risiko_0", {235, 420}, shown}, {"top_risiko_1", {235, 420}, hidden},
    {"top_risiko_2", {235, 420}, hidden}, {"top_risiko_3", {235, 420}, hidden},
    {"tirno_gelb", {238, 200}, shown}, {"tirno_rot", {238, 200}, hidden},
    {"tirno_blau", {238, 200}, hidden},
    {"bg_green", {62, 75}, shown}, {"bg_blue", {62, 75}, shown}, {"bg_blue_on", {62, 75}, hidden},

    // The left ladder and its bonus bar.
    {"tafel_ausspielung_links", {0, 655}, shown},
    {"tafel_links", {12, 129}, shown}, {"tafel_links_on", {12, 129}, hidden},
    {"pfeil_links_oben", {105, 189}, shown},
    {"r_00_L", {40, 669}, shown, "r_00"}, {"r_00_L_on", {40, 669}, hidden, "r_00_on"},
    {"r_20", {40, 604}, shown}, {"r_20_on", {40, 604}, hidden},
    {"r_40", {40, 554}, shown}, {"r_40_on", {40, 554}, hidden},
    {"r_90", {40, 504}, shown}, {"r_90_on", {40, 504}, hidden},
    {"r_190", {40, 454}, shown}, {"r_190_on", {40, 454}, hidden},
    {"r_3s_gelb", {35, 404}, shown}, {"r_3s_rot", {35, 404}, hidden},
    {"r_3s_rot_on", {35, 404}, hidden}, {"r_3s_blau", {35, 404}, hidden},
    {"r_3s_blau_on", {35, 404}, hidden},
    {"r_6s_gelb", {35, 351}, shown}, {"r_6s_rot", {35, 351}, hidden},
    {"r_6s_rot_on", {35, 351}, hidden}, {"r_6s_blau", {35, 351}, hidden},
    {"r_6s_blau_on", {35, 351}, hidden},
    {"pfeil_links", {11, 385}, shown}, {"pfeil_links_on", {11, 385}, hidden},
    {"r_12s_gelb", {35, 299}, shown}, {"r_12s_rot", {35, 299}, hidden},
    {"r_12s_rot_on", {35, 299}, hidden}, {"r_12s_blau", {35, 299}, hidden},
    {"r_12s_blau_on", {35, 299}, hidden},
    {"r_25s_gelb", {35, 247}, shown}, {"r_25s_rot", {35, 247}, hidden},
    {"r_25s_rot_on", {35, 247}, hidden}, {"r_25s_blau", {35, 247}, hidden},
    {"r_25s_blau_on", {35, 247}, hidden},
    {"r_50s_gelb", {35, 197}, shown}, {"r_50s_rot", {35, 197}, hidden},
    {"r_50s_rot_on", {35, 197}, hidden}, {"r_50s_blau", {35, 197}, hidden},
    {"r_50s_blau_on", {35, 197}, hidden},
    {"r_100sl_gelb", {50, 136}, shown}, {"r_100sl_rot", {50, 136}, hidden},
    {"r_100sl_rot_on", {50, 136}, hidden}, {"r_100sl_blau", {50, 136}, hidden},
    {"r_100sl_blau_on", {50, 136}, hidden},
    {"bonusstufe_L_0", {102, 353}, shown}, {"bonusstufe_L_1", {102, 353}, hidden},
    {"bonusstufe_L_2", {102, 353}, hidden}, {"bonusstufe_L_3", {102, 353}, hidden},
    {"bonusstufe_L_4", {102, 353}, hidden}, {"bonusstufe_L_5", {102, 353}, hidden},
    {"bonusstufe_L_1w", {102, 353}, hidden}, {"bonusstufe_L_2w", {102, 353}, hidden},
    {"bonusstufe_L_3w", {102, 353}, hidden}, {"bonusstufe_L_4w", {102, 353}, hidden},
    {"bonusstufe_L_5w", {102, 353}, hidden},

    // The right ladder and its bonus bar.
    {"tafel_ausspielung_rechts", {498, 653}, shown},
    {"tafel_rechts", {545, 129}, shown}, {"tafel_rechts_on", {545, 129}, hidden},
    {"pfeil_rechts_oben", {431, 189}, shown},
    {"r_00_R", {498, 667}, shown, "r_00"}, {"r_00_R_on", {498, 667}, hidden, "r_00_on"},
    {"r_10", {498, 604}, shown}, {"r_10_on", {498, 604}, hidden},
    {"r_30", {498, 554}, shown}, {"r_30_on", {498, 554}, hidden},
    {"r_70", {498, 504}, shown}, {"r_70_on", {498, 504}, hidden},
    {"r_160", {498, 454}, shown}, {"r_160_on", {498, 454}, hidden},
    {"r_2s_gelb", {494, 403}, shown}, {"r_2s_rot", {494, 403}, hidden},
    {"r_2s_rot_on", {494, 403}, hidden}, {"r_2s_blau", {494, 403}, hidden},
    {"r_2s_blau_on", {494, 403}, hidden},
    {"r_5s_gelb", {494, 352}, shown}, {"r_5s_rot", {494, 352}, hidden},
    {"r_5s_rot_on", {494, 352}, hidden}, {"r_5s_blau", {494, 352}, hidden},
    {"r_5s_blau_on", {494, 352}, hidden},
    {"pfeil_rechts", {561, 385}, shown}, {"pfeil_rechts_on", {561, 385}, hidden},
    {"r_10s_gelb", {494, 302}, shown}, {"r_10s_rot", {494, 302}, hidden},
    {"r_10s_rot_on", {494, 302}, hidden}, {"r_10s_blau", {494, 302}, hidden},
    {"r_10s_blau_on", {494, 302}, hidden},
    {"r_20s_gelb", {494, 249}, shown}, {"r_20s_rot", {494, 249}, hidden},
    {"r_20s_rot_on", {494, 249}, hidden}, {"r_20s_blau", {494, 249}, hidden},
    {"r_20s_blau_on", {494, 249}, hidden},
    {"r_40s_gelb", {494, 199}, shown}, {"r_40s_rot", {494, 199}, hidden},
    {"r_40s_rot_on", {494, 199}, hidden}, {"r_40s_blau", {494, 199}, hidden},
    {"r_40s_blau_on", {494, 199}, hidden},
    {"r_100sr_gelb", {457, 137}, shown, "r_100s_gelb"},
    {"r_100sr_rot", {457, 137}, hidden, "r_100s_rot"},
    {"r_100sr_rot_on", {457, 137}, hidden, "r_100s_rot_on"},
    {"r_100sr_blau", {457, 137}, hidden, "r_100s_blau"},
    {"r_100sr_blau_on", {457, 137}, hidden, "r_100s_blau_on"},
    {"bonusstufe_R_0", {456, 353}, shown}, {"bonusstufe_R_1", {456, 353}, hidden},
    {"bonusstufe_R_2", {456, 353}, hidden}, {"bonusstufe_R_3", {456, 353}, hidden},
    {"bonusstufe_R_4", {456, 353}, hidden}, {"bonusstufe_R_5", {456, 353}, hidden},
    {"bonusstufe_R_1w", {456, 353}, hidden}, {"bonusstufe_R_2w", {456, 353}, hidden},
    {"bonusstufe_R_3w", {456, 353}, hidden}, {"bonusstufe_R_4w", {456, 353}, hidden},
    {"bonusstufe_R_5w", {456, 353}, hidden},

    // The ultra lamps and the jackpots.
    {"r_20u", {375, 115}, shown}, {"r_20u_on", {375, 115}, hidden},
    {"r_25u", {143, 115}, shown}, {"r_25u_on", {143, 115}, hidden},
    {"r_40u", {298, 103}, shown}, {"r_40u_on", {298, 103}, hidden},
    {"r_50u", {220, 103}, shown}, {"r_50u_on", {220, 103}, hidden},
    {"jackpot_L_0", {119, 510}, shown}, {"jackpot_L_1", {119, 510}, hidden},
    {"jackpot_L_2", {119, 510}, hidden}, {"jackpot_L_3", {119, 510}, hidden},
    {"jackpot_L_4", {119, 510}, hidden}, {"jackpot_L_5", {119, 510}, hidden},
    {"jackpot_M_0", {245, 530}, shown}, {"jackpot_M_1", {245, 530}, hidden},
    {"jackpot_M_2", {245, 530}, hidden}, {"jackpot_M_3", {245, 530}, hidden},
    {"jackpot_M_4", {245, 530}, hidden}, {"jackpot_M_5", {245, 530}, hidden},
    {"jackpot_R_0", {372, 510}, shown}, {"jackpot_R_1", {372, 510}, hidden},
    {"jackpot_R_2", {372, 510}, hidden}, {"jackpot_R_3", {372, 510}, hidden},
    {"jackpot_R_4", {372, 510}, hidden}, {"jackpot_R_5", {372, 510}, hidden},

    // Two display frames and the small lamps.
    {"display_sonderspiele", {24, 50}, shown}, {"display_muenzspeicher", {220, -1}, shown},
    {"punkt_red_s", {121, 62}, shown}, {"punkt_red_u", {121, 78}, shown},
    {"punkt_red_s_on", {121, 62}, hidden}, {"punkt_red_u_on", {121, 78}, hidden},
    {"START_1", {23, 360}, shown, "START"}, {"START_2", {23, 310}, shown, "START"},
    {"START_3", {23, 260}, shown, "START"}, {"START_4", {555, 360}, shown, "START"},
    {"START_5", {555, 310}, shown, "START"}, {"START_6", {555, 260}, shown, "START"},
    {"START_1_on", {23, 360}, hidden, "START_on"}, {"START_2_on", {23, 310}, hidden, "START_on"},
    {"START_3_on", {23, 260}, hidden, "START_on"}, {"START_4_on", {555, 360}, hidden, "START_on"},
    {"START_5_on", {555, 310}, hidden, "START_on"}, {"START_6_on", {555, 260}, hidden, "START_on"},
    {"automatik_1", {198, 717}, shown}, {"automatik_2", {198, 717}, hidden},
    {"automatik_3", {198, 717}, hidden},
};
// clang-format on
static_assert(std::size(front_places) == 180);

// Not an entry of front_places, so that table does not settle its place in the stack. Its left
// edge is 14 units left of the first reel's symbols at 141.
inline constexpr Point walzenpanel_place{127, 255};
// The same corner as display_muenzspeicher in front_places, so changing only one of them parts the
// two.
inline constexpr Point payout_field_place{220, -1};

// The reels, from the left: the x of their symbols, and the places of the spinning strips.
inline constexpr int reel_x[] = {141, 259, 380};
// The same index means the same reel as in reel_x. The strips start 9, 10 and 11 units left of the
// symbols, and the reels are 118 and 121 apart, so neither table can be worked out from the other
// or from an even step.
inline constexpr Point spinning_reel_places[] = {{132, 250}, {249, 250}, {369, 250}};

// One place of a digit display; its colour is the first letter of its digits' symbols.
struct DigitPlace {
    // Only x is kept, since the digits of one display share their y.
    int x;
    // The tables below use 'y', 'r' and 'g', so another letter here needs digit symbols that begin
    // with it.
    char colour;
};

// The places of each display, from the right.
// clang-format off
inline constexpr int credit_row = 15;
// Index 0 is the lowest digit: 1234 puts 4 at 296, 3 at 284, 2 at 265 and 1 at 246. The two yellow
// digits are 12 apart and the rest 19, so the places have to be listed. Five places reach 99999.
inline constexpr DigitPlace credit_digits[] = {
    {296, 'y'}, {284, 'y'}, {265, 'r'}, {246, 'r'}, {227, 'r'}};

// Measured from the top of the whole picture and not from display_sonderspiele, whose corner is at
// y 50; moving that frame leaves the digits behind unless this row and the x values follow.
inline constexpr int special_games_row = 67;
// Even steps of 19 in a single colour; four places reach 9999.
inline constexpr DigitPlace special_games_digits[] = {{91, 'r'}, {72, 'r'}, {53, 'r'}, {34, 'r'}};

// One row serves both jackpot displays, so changing it moves them together.
inline constexpr int jackpot_row = 472;
// Three places reach 999. The leftmost digit, at 165, is 15 units right of the corner of
// display_ausloesung_L.
inline constexpr DigitPlace left_jackpot_digits[] = {{203, 'r'}, {184, 'r'}, {165, 'r'}};
// The left display moved by 214, digit for digit: 203 becomes 417 and 165 becomes 379. The two
// display_ausloesung frames are also 214 apart, so the digits sit alike in both; keep the
// distances equal when moving one side.
inline constexpr DigitPlace right_jackpot_digits[] = {{417, 'r'}, {398, 'r'}, {379, 'r'}};

// Two units above the credit row, so the two displays do not share a constant.
inline constexpr int bank_row = 13;
// Twelve places, more digits than a 32-bit integer can fill. The steps are 12 between the yellow
// digits, 20 from yellow to green and 18 between the green ones, so the tenth green digit is at
// 520 - 9 * 18 = 358.
inline constexpr DigitPlace bank_digits[] = {
    {552, 'y'}, {540, 'y'}, {520, 'g'}, {502, 'g'}, {484, 'g'}, {466, 'g'},
    {448, 'g'}, {430, 'g'}, {412, 'g'}, {394, 'g'}, {376, 'g'}, {358, 'g'}};
// clang-format on

}  // namespace tirno
