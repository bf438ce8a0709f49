// Prints the places that the scripts click on, as "name x y" in picture units.

#include <cstdio>

#include "assets/controls.h"

// Computes the centre of each control and prints it under a name, after a line with the picture's
// size. Areas inside the menu are first moved by the menu window's corner.
int main() {
    using namespace tirno;
    const auto print = [](const char* name, Rect area) {
        std::printf("%s %d %d\n", name, area.x + area.width / 2, area.y + area.height / 2);
    };
    const auto volume_knob = [](int percent) {
        // Multiplying before dividing matters, since 30 / 100 alone is 0 in whole numbers.
        const Point along{slider_travel * percent / 100, 0};
        return head_area.moved(menu_window_area.corner() + slider_place + along);
    };
    std::printf("size %d %d\n", picture_width, picture_height);
    print("autostart", btn_aut_area);
    print("risk_left", btn_rsk_links_area);
    print("risk_right", btn_rsk_rechts_area);
    print("menu", button_menu_area);
    print("exit", m_exit_area.moved(menu_window_area.corner()));
    print("volume_30", volume_knob(30));
    print("volume_100", volume_knob(100));
}
