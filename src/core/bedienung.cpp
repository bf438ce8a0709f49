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

// A button with its two faces, the flag that lights it, and the loop that shows it so.
struct Taste {
    Control Automat::*control;
    std::string_view name;
    Rect area;
    Symbol dunkel;
    Symbol hell;
    int Zustand::*licht;
    Anzeigeklasse (*lampe)(const Taste&);
    void (*handler)(Automat&);
};

// An enabled button flashes, lit for the first three ticks of a pass of about a third of a second.
// A disabled one skips them at once, so it never shows its lit face.
constexpr int blinkpass = 7;
constexpr int letzte_helle_position = 3;

Anzeigeklasse blinken(const Taste& taste) {
    return {blinkpass, [&taste](Automat& a, int& position) {
                if (position == 1 && a.*taste.licht == 0) position = letzte_helle_position + 1;
                (a.*taste.control).symbol =
                    position <= letzte_helle_position ? taste.hell : taste.dunkel;
            }};
}

// Switched on, the autostart button is sent to position 20 and stays lit to the end, round and
// round. Off, it runs every position: dark for a second, but for a wink at the end that comes up
// and dies down like a bulb. The lit face shows in both states, so its hint must hold in both.
constexpr int zwinkerpass = 21;
constexpr int hell_ab = 20;
constexpr Symbol autostart_halb{"_button_aut_halb"};

Anzeigeklasse zwinkern(const Taste& taste) {
    return {zwinkerpass, [&taste](Automat& a, int& position) {
                if (position == 1 && a.*taste.licht == 1) position = hell_ab;
                const bool kommt_oder_geht = position == 1 || position == hell_ab - 1;
                (a.*taste.control).symbol = position >= hell_ab ? taste.hell
                                            : kommt_oder_geht   ? autostart_halb
                                                                : taste.dunkel;
            }};
}

// clang-format off
constexpr Taste tasten[] = {
    {&Automat::btn_aut, "btn_aut", btn_aut_area, Symbol{"_button_aut"}, Symbol{"_button_aut_on"},
     &Zustand::start_automatik, zwinkern, rssClick_autostart},
    {&Automat::btn_sto, "btn_sto", btn_sto_area, Symbol{"button_stp"}, Symbol{"button_stp_on"},
     &Zustand::button_stop, blinken, rssClick_stop},
    {&Automat::btn_st, "btn_st", btn_st_area, Symbol{"button_strt"}, Symbol{"button_strt_on"},
     &Zustand::button_start, blinken, rssClick_start},
    {&Automat::btn_rsk_links, "btn_rsk_links", btn_rsk_links_area, Symbol{"button_risk"},
     Symbol{"button_risk_on"}, &Zustand::button_risiko, blinken, rssClick_risiko_links},
    {&Automat::btn_rsk_rechts, "btn_rsk_rechts", btn_rsk_rechts_area, Symbol{"button_risk"},
     Symbol{"button_risk_on"}, &Zustand::button_risiko, blinken, rssClick_risiko_rechts},
    {&Automat::btn_tei, "btn_tei", btn_tei_area, Symbol{"button_tln"}, Symbol{"button_tln_on"},
     &Zustand::button_teilen, blinken, rssClick_teilen},
};
// clang-format on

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

std::vector<Anzeigeklasse> tastenlampen() {
    std::vector<Anzeigeklasse> lampen;
    for (const Taste& taste : tasten) lampen.push_back(taste.lampe(taste));
    return lampen;
}

Anzeigeklasse automatik_start_22() {
    return {1, [](Automat& a, int) { a.zeigen(automatik, a.startautomatik); }};
}

}  // namespace tirno
