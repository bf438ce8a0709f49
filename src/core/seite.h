// The two sides of the machine as data. A phase that both sides have is written once, and takes
// its values, lamps, fields and entry steps from here.
#pragma once

#include <array>
#include <string_view>

#include "assets/rungs.h"
#include "core/einstiege.h"
#include "core/lampen.h"
#include "core/zustand.h"

namespace tirno {

// Rungs count from 1 at the foot of a ladder. The first four pay coins, the others special games.
inline constexpr int letzte_muenzstufe = coin_rungs;
inline constexpr int erste_sonderstufe = letzte_muenzstufe + 1;
inline constexpr int letzte_risikostufe = 9;  // a risk won here reaches the top
inline constexpr int hunderter_stufe = 10;    // only draws give it, and it is taken at once

inline constexpr int cent_je_sonderspiel = 100;

struct Einstiege {
    int gewinn_eingang;
    int ausspielung_klein;
    int risikospiel;
    int neu_einstufen;
    int aufstieg;
    int verlust;
    int teilen;
    int gewinn_nehmen;
    int sonderspiele_gutschrift;
    int ausspielung_start;
    int start_vorschau;
    int start_lauflicht;
    int bonusleiste_gewinn;
    int bonusleiste_ausspielung;
    int ausspielung_orange;
    int sonderspiel_gewinn_2_euro;
    int sonderspiel_risiko_start;
    int top_risiko_vorschau;
    int top_risks_gewinn;
};

struct Seite {
    std::array<int, hunderter_stufe> werte;
    Reihe stufen;
    Reihe start_lampen;  // numbered by the rung that each stands beside
    Lampen null;
    Lampen pfeil;
    Lampen tafel;
    Lampen ausloesung;

    Lampen ultra_einsatz;  // the ultra lamp that is staked on this side,
    Lampen ultra_ziel;     // and the one that it is staked for

    int zweiter_teil;       // what rung 4 lacks of 2.00; it waits for the other ladder
    Lampen zwei_euro_paar;  // the lamps of both parts

    Gruppe bonusstufe;
    Reihe bonus_lauflicht;
    std::string_view punkt_symbol;  // earns the side's jackpot display a point

    double Zustand::*risiko_automatik;
    int Zustand::*bonus_u;
    int Zustand::*bonusleiste;
    int Zustand::*bonusleiste_start;
    int Zustand::*display_jp;

    Einstiege einstieg;

    constexpr int wert(int stufe) const { return werte[stufe - 1]; }

    // The rung that holds a value; 0 if none does.
    constexpr int stufe_von(int betrag) const {
        for (int stufe = 1; stufe <= hunderter_stufe; ++stufe) {
            if (wert(stufe) == betrag) return stufe;
        }
        return 0;
    }

    // The lamps that show a value or a code as this side's prize.
    constexpr Lampen lampen_von(int vorgabe) const {
        if (vorgabe == code_spitze) return ultra_lampen;
        if (vorgabe == code_top_risks) return ausloesung;
        return stufen(stufe_von(vorgabe));
    }

    constexpr Lampen muenzstufen() const { return stufen(1, letzte_muenzstufe); }
    constexpr Lampen sonderstufen() const { return stufen(erste_sonderstufe, hunderter_stufe); }

    // Every lamp that a risk game on this ladder can have lit.
    constexpr Lampen leiter_lampen() const {
        return null | pfeil | stufen(1, letzte_risikostufe) | ultra_lampen;
    }

    // There are only the two sides below, so a side is known by its address.
    constexpr bool operator==(const Seite& andere) const { return this == &andere; }
};

inline constexpr Seite links{
    .werte = left_rungs,
    .stufen = {lampe("r_20"), 1, hunderter_stufe},
    .start_lampen = {lampe("START_1"), 6, 8},
    .null = lampe("r_00_L"),
    .pfeil = lampe("pfeil_links"),
    .tafel = lampe("tafel_links"),
    .ausloesung = lampe("display_ausloesung_L"),
    .ultra_einsatz = r_25u,
    .ultra_ziel = r_50u,
    .zweiter_teil = 10,
    .zwei_euro_paar = lampe("r_190") | lampe("r_10"),
    .bonusstufe = {bild("bonusstufe_L_0"), 0, 5},
    .bonus_lauflicht = {lampe("bonusstufe_L_2w"), 2, 5},
    .punkt_symbol = "190",
    .risiko_automatik = &Zustand::risiko_automatik_links,
    .bonus_u = &Zustand::bonus_u_links,
    .bonusleiste = &Zustand::bonusleiste_links,
    .bonusleiste_start = &Zustand::bonusleiste_links_start,
    .display_jp = &Zustand::display_jp_links,
    .einstieg =
        {
            .gewinn_eingang = einstieg::gewinn_links_eingang,
            .ausspielung_klein = einstieg::ausspielung_klein_links,
            .risikospiel = einstieg::risikospiel_links,
            .neu_einstufen = einstieg::neu_einstufen_links,
            .aufstieg = einstieg::aufstieg_links,
            .verlust = einstieg::verlust_links,
            .teilen = einstieg::teilen_links,
            .gewinn_nehmen = einstieg::gewinn_nehmen_links,
            .sonderspiele_gutschrift = einstieg::sonderspiele_gutschrift_links,
            .ausspielung_start = einstieg::ausspielung_start_links,
            .start_vorschau = einstieg::start_vorschau_links,
            .start_lauflicht = einstieg::start_lauflicht_links,
            .bonusleiste_gewinn = einstieg::bonusleiste_gewinn_links,
            .bonusleiste_ausspielung = einstieg::bonusleiste_ausspielung_links,
            .ausspielung_orange = einstieg::ausspielung_orange_links,
            .sonderspiel_gewinn_2_euro = einstieg::sonderspiel_gewinn_2_euro_links,
            .sonderspiel_risiko_start = einstieg::sonderspiel_risiko_start_links,
            .top_risiko_vorschau = einstieg::top_risiko_vorschau_links,
            .top_risks_gewinn = einstieg::top_risks_gewinn_links,
        },
};

inline constexpr Seite rechts{
    .werte = right_rungs,
    .stufen = {lampe("r_10"), 1, hunderter_stufe},
    .start_lampen = {lampe("START_4"), 6, 8},
    .null = lampe("r_00_R"),
    .pfeil = lampe("pfeil_rechts"),
    .tafel = lampe("tafel_rechts"),
    .ausloesung = lampe("display_ausloesung_R"),
    .ultra_einsatz = r_20u,
    .ultra_ziel = r_40u,
    .zweiter_teil = 40,
    .zwei_euro_paar = lampe("r_160") | lampe("r_40"),
    .bonusstufe = {bild("bonusstufe_R_0"), 0, 5},
    .bonus_lauflicht = {lampe("bonusstufe_R_2w"), 2, 5},
    .punkt_symbol = "160",
    .risiko_automatik = &Zustand::risiko_automatik_rechts,
    .bonus_u = &Zustand::bonus_u_rechts,
    .bonusleiste = &Zustand::bonusleiste_rechts,
    .bonusleiste_start = &Zustand::bonusleiste_rechts_start,
    .display_jp = &Zustand::display_jp_rechts,
    .einstieg =
        {
            .gewinn_eingang = einstieg::gewinn_rechts_eingang,
            .ausspielung_klein = einstieg::ausspielung_klein_rechts,
            .risikospiel = einstieg::risikospiel_rechts,
            .neu_einstufen = einstieg::neu_einstufen_rechts,
            .aufstieg = einstieg::aufstieg_rechts,
            .verlust = einstieg::verlust_rechts,
            .teilen = einstieg::teilen_rechts,
            .gewinn_nehmen = einstieg::gewinn_nehmen_rechts,
            .sonderspiele_gutschrift = einstieg::sonderspiele_gutschrift_rechts,
            .ausspielung_start = einstieg::ausspielung_start_rechts,
            .start_vorschau = einstieg::start_vorschau_rechts,
            .start_lauflicht = einstieg::start_lauflicht_rechts,
            .bonusleiste_gewinn = einstieg::bonusleiste_gewinn_rechts,
            .bonusleiste_ausspielung = einstieg::bonusleiste_ausspielung_rechts,
            .ausspielung_orange = einstieg::ausspielung_orange_rechts,
            .sonderspiel_gewinn_2_euro = einstieg::sonderspiel_gewinn_2_euro_rechts,
            .sonderspiel_risiko_start = einstieg::sonderspiel_risiko_start_rechts,
            .top_risiko_vorschau = einstieg::top_risiko_vorschau_rechts,
            .top_risks_gewinn = einstieg::top_risks_gewinn_rechts,
        },
};

inline constexpr const Seite* seiten[] = {&links, &rechts};

// The rungs of both ladders at one height.
constexpr Lampen beide_stufen(int stufe) {
    return links.stufen(stufe) | rechts.stufen(stufe);
}

inline constexpr Lampen leiter_lampen = links.stufen.alle() | rechts.stufen.alle();
inline constexpr Lampen sonderstufen_lampen = links.sonderstufen() | rechts.sonderstufen();
inline constexpr Lampen null_lampen = links.null | rechts.null;

// The great lamp shows swap two halves of these: every second rung, and every second ultra lamp.
inline constexpr Lampen schau_lampen = leiter_lampen | ultra_lampen;
inline constexpr Lampen schau_gerade = beide_stufen(2) | beide_stufen(4) | beide_stufen(6) |
                                       beide_stufen(8) | beide_stufen(10) | r_20u | r_50u;
inline constexpr Lampen schau_ungerade = schau_lampen - schau_gerade;

// The codes of the ultra lamps, in the order of `ultra_reihe`.
inline constexpr int ultra_codes[] = {code_20_ultra, code_25_ultra, code_40_ultra, code_50_ultra};

// No lamp stands for 100 ultra special games.
constexpr Lampen ultra_lampe_von(int code) {
    for (int i = 0; i < 4; ++i) {
        if (ultra_codes[i] == code) return ultra_reihe(i + 1);
    }
    return {};
}

}  // namespace tirno
