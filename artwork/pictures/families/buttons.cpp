// The buttons of the front: the row on the desk, the menu button and the payout button.
#include <stdexcept>

#include "families/families.h"
#include "studio/key.h"
#include "studio/lettering.h"

namespace tirno::pictures {
namespace {

// A hint has one or two lines. Its capitals are 10 units high, 6 CSS pixels on a phone's narrow
// screen, and a line wider than the cap's dish is broken rather than made smaller.
struct Hint {
    const char* first;
    const char* second = nullptr;
};

struct DeskButton {
    const char* name;
    Hue hue;
    const char* word;
    Hint hint;
    bool winks = false;  // then it also has a glow, to come up and die down through
};

// A newcomer looks to START, so AUTOSTART says that it is the one that switches the games on and
// off. It winks while it is off, and all its faces say the same, as only the light may change.
constexpr DeskButton desk_buttons[] = {
    {"button_risk", amber, "RISIKO", {"EINE STUFE", "HÖHER"}},
    {"_button_aut", yellow, "AUTOSTART", {"SPIELE", "EIN / AUS"}, true},
    {"button_strt", green, "START", {"NACHSTART"}},
    {"button_stp", red, "STOP", {"GEWINN", "NEHMEN"}},
    {"button_tln", blue, "TEILEN", {"SONDERSPIELE"}}};

constexpr double hint_size = 10;
constexpr double hint_width = 66;
constexpr double line_pitch = 12.5;

// Every word stands at one height along the row, and its hint in the middle of the room below it.
Shape hint_lines(const Hint& hint) {
    const auto line = [](const char* text, double y) {
        return caption(text, hint_size).fitted(hint_width).at({0, y});
    };
    constexpr double middle = 9;
    if (hint.second == nullptr) return line(hint.first, middle);
    return line(hint.first, middle - line_pitch / 2) + line(hint.second, middle + line_pitch / 2);
}

// On every face the hint must stand out from its glass as much as plain large print needs to.
void check_hint_reads(const std::string& name, const Key& key, Light light) {
    constexpr double least_contrast = 3;
    const double measured = small_print_contrast(key, light);
    if (measured < least_contrast) {
        throw std::logic_error("the hint of " + name + " stands out only " +
                               std::to_string(measured) + " to 1 from its glass");
    }
}

void add_desk_button(Library& library, const DeskButton& button) {
    const Shape word = headline(button.word, 13.5).fitted(66).at({0, -13});
    const Key key{{8, 9, 82, 63}, button.hue, word, 5, hint_lines(button.hint)};
    const auto add_face = [&](const std::string& name, Light light) {
        check_hint_reads(name, key, light);
        library.add_frames(name, [&](Canvas& canvas, int frame) {
            key_collar(canvas, key);
            key_cap(canvas, key, light, frame);
        });
    };
    add_face(button.name, dim);
    add_face(button.name + std::string("_on"), lit);
    // The glow is seen only as it winks, while it is off.
    if (button.winks) add_face(button.name + std::string("_halb"), glowing);
}

void add_menu_button(Library& library) {
    Shape label = headline("MENÜ", 11).at({10, 0.5});
    for (const double y : {-5.5, -1.2, 3.1}) label += pill({-34, y, 13, 2.6});
    const Key key{{26, 11, 90, 29}, blue, label, 2.5};
    library.add("menu", [&](Canvas& canvas) { key_collar(canvas, key); });
    library.add_frames("button_menu",
                       [&](Canvas& canvas, int frame) { key_cap(canvas, key, dim, frame); });
}

void add_payout_button(Library& library) {
    // It names a control, so it is printed like the other captions.
    const Key key{{6, 47, 84, 16}, red, caption("AUSZAHLEN", caption_size), 1.5};
    library.add_frames("button_light2",
                       [&](Canvas& canvas, int frame) { key_cap(canvas, key, dim, frame); });
}

}  // namespace

void add_buttons(Library& library) {
    for (const DeskButton& button : desk_buttons) add_desk_button(library, button);
    add_menu_button(library);
    add_payout_button(library);
}

}  // namespace tirno::pictures
