// Prints as JSON where the browser tests tap, and what they need to read the machine's sprites.

#include <cstdio>

#include "assets/controls.h"
#include "assets/places.h"
#include "assets/symbols.h"

// Writes one JSON object to standard output: first the points, then the numbers, last the glyph
// string. Both helpers leave a comma behind their entry, so the entry without one, here the
// glyphs, has to stay last. Controls inside the menu window are shifted by its corner before they
// are printed.
int main() {
    using namespace tirno;
    const auto print_middle = [](const char* name, Rect area) {
        // Halves are cut to whole numbers: an area at x 10 that is 5 wide gives 12.
        std::printf(R"("%s": {"x": %d, "y": %d},)", name, area.x + area.width / 2,
                    area.y + area.height / 2);
    };
    const auto print_number = [](const char* name, int number) {
        std::printf(R"("%s": %d,)", name, number);
    };
    constexpr Point menu = menu_window_area.corner();

    std::printf("{");
    print_middle("autostart", btn_aut_area);
    print_middle("menu", button_menu_area);
    print_middle("payout", munz_area);
    print_middle("close", rss_close_area.moved(menu));
    print_middle("reset", m_reset_area.moved(menu));
    print_middle("stretch", m_vollbild_area.moved(menu));
    print_middle("exit", m_exit_area.moved(menu));
    print_middle("volumeAtZero", head_area.moved(menu + slider_place));
    print_middle("payoutRateAtZero", head_area.moved(menu + slider2_place));
    print_number("sliderTravel", slider_travel);
    print_number("width", picture_width);
    print_number("height", picture_height);
    print_number("bankRow", bank_row);
    print_number("firstDigit", Symbol{"y0"}.image());
    print_number("lastDigit", Symbol{"g9"}.image());
    print_number("firstGlyph", Symbol{"schrift"}.image());
    print_number("resetReleased", Symbol{"menu_reset"}.image());
    print_number("resetPressed", Symbol{"menu_reset"}.image(Symbol{"menu_reset"}.frames() - 1));
    std::printf(R"("glyphs": ")");
    // JSON takes exactly four hex digits here, enough for glyphs up to U+FFFF.
    for (const char32_t glyph : glyphs) std::printf("\\u%04x", static_cast<unsigned>(glyph));
    std::printf("\"}\n");
}
