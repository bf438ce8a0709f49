#include "core/bedienung.h"

#include <vector>

#include "assets/controls.h"
#include "core/risiko.h"
#include "core/seite.h"

namespace tirno {
namespace {

// START never starts a game. Dark, it steps the restart mode.
void rssClick_start(Automat& a) {
    if (a.button_start == 0) {
        a.startautomatik = a.startautomatik < 3 ? a.startautomatik + 1 : 1;
    } else {
        a.neustart = a.abstoppen = a.start_abstoppen = 1;
    }
}

void rssClick_stop(Automat& a) {
    if (a.button_stop != 1) return;
    a.stop_taste = a.abstoppen = 1;
    a.risiko_nehmen = 1;
}

// Lit, both risk buttons do the same. Dark between games, each steps its side's auto-risk level.
void rssClick_risiko(Automat& a, const Seite& seite) {
    if (a.button_risiko != 0) {
        rssClick_automatik(a);
        a.abstoppen = 1;
        a.risiko_manuell = 1;
    } else if (a.start_game == 0) {
        double& stufe = a.*seite.risiko_automatik;
        stufe = stufe < 7 ? stufe + 1 : 0;
    }
}

void rssClick_risiko_links(Automat& a) {
    rssClick_risiko(a, links);
}

void rssClick_risiko_rechts(Automat& a) {
    rssClick_risiko(a, rechts);
}

void rssClick_teilen(Automat& a) {
    if (a.button_teilen == 1) a.risiko_teilen = 1;
}

void rssClick_autostart(Automat& a) {
    a.start_automatik = a.start_automatik == 0;
}

void rssClick_menu(Automat& a, const Aktion& menue_oeffnen) {
    if (a.fenster_schliessen != 0) return;
    menue_oeffnen(a);
    a.fenster_schliessen = 1;
}

struct Taste {
    Control Automat::*control;
    std::string_view name;
    Rect area;
    Symbol dunkel;
    void (*handler)(Automat&);
};

// clang-format off
constexpr Taste tasten[] = {
    {&Automat::btn_aut, "btn_aut", btn_aut_area, Symbol{"_button_aut"}, rssClick_autostart},
    {&Automat::btn_sto, "btn_sto", btn_sto_area, Symbol{"button_stp"}, rssClick_stop},
    {&Automat::btn_st, "btn_st", btn_st_area, Symbol{"button_strt"}, rssClick_start},
    {&Automat::btn_rsk_links, "btn_rsk_links", btn_rsk_links_area, Symbol{"button_risk"},
     rssClick_risiko_links},
    {&Automat::btn_rsk_rechts, "btn_rsk_rechts", btn_rsk_rechts_area, Symbol{"button_risk"},
     rssClick_risiko_rechts},
    {&Automat::btn_tei, "btn_tei", btn_tei_area, Symbol{"button_tln"}, rssClick_teilen},
};
// clang-format on

// An enabled button flashes, lit for the first three ticks of a pass of about a third of a second.
// A disabled one skips them at once, so it never shows its lit face.
constexpr int blinkpass = 7;
constexpr int letzte_helle_position = 3;

Anzeigeklasse blinken(const std::vector<Control Automat::*>& controls, int Zustand::*freigabe,
                      Symbol dunkel, Symbol hell) {
    return {blinkpass, [=](Automat& a, int& position) {
                if (position == 1 && a.*freigabe == 0) position = letzte_helle_position + 1;
                const Symbol bild = position <= letzte_helle_position ? hell : dunkel;
                for (Control Automat::*control : controls) (a.*control).symbol = bild;
            }};
}

// Switched on, the autostart button is sent to position 20 and stays lit to the end, round and
// round. Off, it runs every position: dark for a second, but for a wink at the end that comes up
// and dies down like a bulb. The lit face shows in both states, so its hint must hold in both.
constexpr int autostart_pass = 21;
constexpr int autostart_hell_ab = 20;
constexpr Symbol autostart_dunkel{"_button_aut"};
constexpr Symbol autostart_halb{"_button_aut_halb"};
constexpr Symbol autostart_hell{"_button_aut_on"};

}  // namespace

void tasten_aufstellen(Automat& a) {
    aufstellen(a.front, a.button_menu, "button_menu", "button_menu", button_menu_area);
    for (const Taste& taste : tasten) {
        aufstellen(a.front, a.*taste.control, taste.name, taste.dunkel.name(), taste.area);
    }
}

void tasten_verbinden(Automat& a, const Aktion& menue_oeffnen) {
    a.button_menu.on_press = [&a, menue_oeffnen](Point) { rssClick_menu(a, menue_oeffnen); };
    a.front.controls = {&a.button_menu};
    for (const Taste& taste : tasten) {
        Control& control = a.*taste.control;
        control.on_press = [&a, &taste](Point) { taste.handler(a); };
        a.front.controls.push_back(&control);
    }
}

Anzeigeklasse button_strt() {
    constexpr Symbol dunkel{"button_strt"};
    constexpr Symbol hell{"button_strt_on"};
    return blinken({&Automat::btn_st}, &Zustand::button_start, dunkel, hell);
}

Anzeigeklasse button_stp() {
    constexpr Symbol dunkel{"button_stp"};
    constexpr Symbol hell{"button_stp_on"};
    return blinken({&Automat::btn_sto}, &Zustand::button_stop, dunkel, hell);
}

Anzeigeklasse button_risk() {
    constexpr Symbol dunkel{"button_risk"};
    constexpr Symbol hell{"button_risk_on"};
    return blinken({&Automat::btn_rsk_links, &Automat::btn_rsk_rechts}, &Zustand::button_risiko,
                   dunkel, hell);
}

Anzeigeklasse button_tln() {
    constexpr Symbol dunkel{"button_tln"};
    constexpr Symbol hell{"button_tln_on"};
    return blinken({&Automat::btn_tei}, &Zustand::button_teilen, dunkel, hell);
}

Anzeigeklasse button_aut() {
    return {autostart_pass, [](Automat& a, int& position) {
                if (position == 1 && a.start_automatik == 1) position = autostart_hell_ab;
                const bool kommt_oder_geht = position == 1 || position == autostart_hell_ab - 1;
                a.btn_aut.symbol = position >= autostart_hell_ab ? autostart_hell
                                   : kommt_oder_geht             ? autostart_halb
                                                                 : autostart_dunkel;
            }};
}

Anzeigeklasse automatik_start_22() {
    return {1, [](Automat& a, int) { a.zeigen(automatik, a.startautomatik); }};
}

}  // namespace tirno
