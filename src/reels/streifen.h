// The reel strips, and how a stopped reel lies in its window.
#pragma once

#include <array>
#include <string_view>

namespace tirno {

// Sizes the strips and the position tables alike. A table with too few entries still compiles, its
// tail filled with empty symbols or zero rows.
inline constexpr int streifenlaenge = 24;
// The strips spell this word out, and the win rules compare against the constant, so the two must
// stay equal.
inline constexpr std::string_view krone = "krone";

using Streifen = std::array<std::string_view, streifenlaenge>;

// clang-format off
inline constexpr Streifen walze_1 = {
    "krone", "krone", "10", "20", "krone", "70", "10", "krone", "160", "20", "krone", "90",
    "krone", "10", "30", "krone", "190", "20", "krone", "40", "10", "krone", "30", "20"};
// The symbols that win alone in the middle sit at 0, 4, 8, 12, 16 and 20, and "20" fills the other
// even places. All of these therefore lie over a gold field; moving an entry by one place changes
// its field.
inline constexpr Streifen walze_2 = {
    "krone", "10", "20", "70", "10g", "90", "20", "10", "1010bonus", "30", "20", "10",
    "fr", "160", "20", "10", "1010", "70", "20", "90", "10bonus", "40", "20", "190"};
// Crowns are neighbours only at indices 0 and 1, as on `walze_1`.
inline constexpr Streifen walze_3 = {
    "krone", "krone", "10", "70", "30", "40", "10", "190", "krone", "20", "krone", "160",
    "40", "30", "10", "90", "20", "40", "30", "20", "10", "90", "20", "40"};
// clang-format on

// The field under the middle reel's symbol at a strip index.
constexpr std::string_view feld_mitte(int index) {
    // The strip length is even, so an index keeps its field when it wraps: 24 and 0 are both gold.
    return index % 2 == 0 ? "gold" : "0";
}

// A strip has no end.
constexpr int auf_dem_streifen(int index) {
    // The inner remainder keeps the sign of a negative index, hence the added length: -1 gives -1
    // + 24 = 23. The outer remainder brings 5 + 24 = 29 back to 5.
    return (index % streifenlaenge + streifenlaenge) % streifenlaenge;
}

// Symbols differ in height, so each stop position has its own rows, and its own order in which
// they overlap. Rows count from 0 at the top.
struct Lage {
    // The top edge need not move evenly: 224, 260, 300, 333 leaves gaps of 36, 40 and 33.
    std::array<int, 4> y;
    // Holds row numbers, not heights; on the side reels each of 0 to 3 occurs exactly once.
    std::array<int, 4> von_unten;
};

using WalzenLage = std::array<Lage, streifenlaenge>;

// clang-format off
inline constexpr WalzenLage walzen_lage_links = {{
    {{224, 260, 300, 333}, {2, 3, 0, 1}},  {{224, 263, 297, 333}, {1, 2, 0, 3}},
    {{226, 260, 294, 333}, {0, 1, 3, 2}},  {{226, 260, 300, 333}, {0, 2, 3, 1}},
    {{226, 264, 298, 333}, {1, 2, 0, 3}},  {{228, 260, 294, 333}, {0, 1, 3, 2}},
    {{228, 265, 302, 333}, {0, 2, 3, 1}},  {{224, 265, 297, 333}, {2, 1, 0, 3}},
    {{229, 262, 295, 333}, {1, 0, 3, 2}},  {{226, 260, 298, 333}, {0, 2, 1, 3}},
    {{225, 262, 295, 333}, {1, 3, 0, 2}},  {{225, 260, 299, 333}, {3, 0, 2, 1}},
    {{225, 263, 299, 335}, {2, 1, 3, 0}},  {{227, 262, 294, 335}, {1, 3, 0, 2}},
    {{227, 262, 302, 335}, {3, 0, 2, 1}},  {{227, 267, 299, 335}, {2, 1, 3, 0}},
    {{227, 261, 293, 335}, {1, 3, 0, 2}},  {{227, 261, 301, 335}, {3, 0, 2, 1}},
    {{226, 264, 299, 335}, {2, 1, 3, 0}},  {{226, 261, 294, 335}, {1, 3, 0, 2}},
    {{226, 261, 299, 335}, {3, 0, 2, 1}},  {{226, 264, 299, 335}, {2, 1, 3, 0}},
    {{226, 261, 293, 335}, {1, 3, 0, 2}},  {{226, 261, 294, 335}, {3, 0, 1, 2}},
}};

// Entries go by stop index, so reordering the reel's symbols means reordering these too. From 11
// to 21 the rows stay the same, and only the overlap changes, between 15 and 16.
inline constexpr WalzenLage walzen_lage_rechts = {{
    {{227, 263, 301, 335}, {0, 3, 2, 1}},  {{223, 266, 301, 335}, {3, 2, 1, 0}},
    {{226, 266, 301, 338}, {3, 2, 1, 0}},  {{226, 266, 301, 338}, {3, 2, 1, 0}},
    {{226, 266, 301, 338}, {3, 2, 1, 0}},  {{226, 264, 301, 334}, {2, 1, 0, 3}},
    {{227, 261, 295, 335}, {0, 1, 3, 2}},  {{227, 261, 300, 335}, {2, 1, 3, 0}},
    {{224, 261, 296, 335}, {1, 3, 0, 2}},  {{224, 261, 302, 335}, {3, 0, 2, 1}},
    {{224, 265, 300, 335}, {3, 2, 1, 0}},  {{227, 265, 300, 335}, {3, 2, 1, 0}},
    {{227, 265, 300, 335}, {3, 2, 1, 0}},  {{227, 265, 300, 335}, {3, 2, 1, 0}},
    {{227, 265, 300, 335}, {3, 2, 1, 0}},  {{227, 265, 300, 335}, {3, 2, 1, 0}},
    {{227, 265, 300, 335}, {2, 1, 0, 3}},  {{227, 265, 300, 335}, {2, 1, 0, 3}},
    {{227, 265, 300, 335}, {2, 1, 0, 3}},  {{227, 265, 300, 335}, {2, 1, 0, 3}},
    {{227, 265, 300, 335}, {2, 1, 0, 3}},  {{227, 265, 300, 335}, {2, 1, 0, 3}},
    {{227, 262, 296, 335}, {1, 0, 3, 2}},  {{224, 261, 296, 335}, {3, 0, 1, 2}},
}};
// clang-format on

inline constexpr WalzenLage walzen_lage_mitte = [] {
    // The middle reel has three rows, equal at every stop. The fourth element of both arrays is
    // left at 0 and is no row, so whoever uses this table must stop after three.
    WalzenLage lage{};
    for (Lage& position : lage) position = {{238, 279, 323}, {0, 1, 2}};
    return lage;
}();

}  // namespace tirno
