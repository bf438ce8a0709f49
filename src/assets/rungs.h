// What the rungs of the two ladders are worth, from the foot up. The machine plays them and the
// artwork prints them, so they are written here once.
#pragma once

#include <array>

namespace tirno {

// The first rungs pay coins, in cents; the others pay special games, 1.00 for each, and the last
// of them only draws give.
inline constexpr int coin_rungs = 4;
using RungValues = std::array<int, 10>;

inline constexpr RungValues left_rungs = {20, 40, 90, 190, 300, 600, 1200, 2500, 5000, 10000};
inline constexpr RungValues right_rungs = {10, 30, 70, 160, 200, 500, 1000, 2000, 4000, 10000};

}  // namespace tirno
