// The buttons of the front: the row on the desk, the menu button and the payout button.
#include "families/families.h"
#include "studio/key.h"
#include "studio/lettering.h"

namespace tirno::pictures {
namespace {

struct DeskButton {
    const char* name;
    Hue hue;
    const char* word;
    const char* hint;
    const char* lit_hint = hint;
};

// A newcomer looks to START, so AUTOSTART says that it is the one that starts the games.
constexpr DeskButton desk_buttons[] = {
    {"button_risk", amber, "RISIKO", "EINE STUFE HÖHER"},
    {"_button_aut", yellow, "AUTOSTART", "SPIEL STARTEN", "SPIEL ANHALTEN"},
    {"button_strt", green, "START", "NACHSTART"},
    {"button_stp", red, "STOP", "GEWINN NEHMEN"},
    {"button_tln", blue, "TEILEN", "SONDERSPIELE"}};

void add_desk_button(Library& library, const DeskButton& button) {
    const Shape word = headline(button.word, 15.5).fitted(65).at({0, -5});
    for (const bool on : {false, true}) {
        const Shape hint = caption(on ? button.lit_hint : button.hint, 8).fitted(62).at({0, 14});
        const Key key{{8, 9, 82, 63}, button.hue, word, 5, hint};
        library.add_frames(button.name + std::string(on ? "_on" : ""),
                           [&](Canvas& canvas, int frame) {
                               key_collar(canvas, key);
                               key_cap(canvas, key, on ? lit : dim, frame);
                           });
    }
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
    const Key key{{6, 47, 84, 16}, red, caption("AUSZAHLEN", 8).scaled(1.2, 1), 1.5};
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
