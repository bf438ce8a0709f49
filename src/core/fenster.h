// What the menu and the loading window share: fourteen positions, through which a window opens,
// stands open and closes.
#pragma once

namespace tirno::fenster {

inline constexpr int offen = 7;
inline constexpr int schliesst = 8;
inline constexpr int geschlossen = 14;

// From 0, out of sight, to 1, fully there.
constexpr double oeffnung(int position) {
    if (position <= offen) return static_cast<double>(position) / offen;
    return static_cast<double>(geschlossen - position) / (geschlossen - schliesst);
}

}  // namespace tirno::fenster
