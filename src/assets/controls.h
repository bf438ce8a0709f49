// Where the buttons and the windows stand. The area of a control takes its taps, and its picture
// is placed at the area's corner.
#pragma once

#include "assets/geometry.h"

namespace tirno {

// A smaller area takes taps over at least this width and height, about its middle and inside the
// picture: 44 CSS pixels for a fingertip wherever the picture is at least 360 pixels wide.
inline constexpr int touch_size = 74;

// The row of push buttons.
inline constexpr Rect btn_rsk_links_area{6, 764, 98, 82};
inline constexpr Rect btn_aut_area{104, 764, 98, 82};
inline constexpr Rect btn_st_area{202, 764, 98, 82};
inline constexpr Rect btn_sto_area{300, 764, 98, 82};
inline constexpr Rect btn_tei_area{398, 764, 98, 82};
inline constexpr Rect btn_rsk_rechts_area{496, 764, 98, 82};

inline constexpr Rect button_menu_area{0, 0, 110, 68};
inline constexpr Rect munz_area{220, 0, 98, 68};

// The cell of one character of "schrift".
inline constexpr int glyph_width = 11;
inline constexpr int glyph_height = 22;

// The menu window; its parts are measured from its corner.
inline constexpr Rect menu_window_area{45, 120, 510, 386};
inline constexpr Rect rss_close_area{428, 12, 68, 68};
inline constexpr Rect m_reset_area{21, 284, 156, 80};
inline constexpr Rect m_vollbild_area{177, 284, 156, 80};
inline constexpr Rect m_exit_area{333, 284, 156, 80};
inline constexpr Point quote_place{28, 194};
inline constexpr Point slider_place{202, 102};
inline constexpr Point slider2_place{202, 194};

// A slider's knob at 0 %, and the middle of the top of its text, from the slider's corner.
inline constexpr Rect head_area{0, 0, 76, 68};
inline constexpr Point head_text_place{38, 23};
inline constexpr int slider_travel = 200;

// The loading window and the error window, and their text, from the window's corner.
inline constexpr Rect message_window_area{100, 150, 400, 216};
inline constexpr Rect message_text_area{24, 82, 352, 110};

}  // namespace tirno
