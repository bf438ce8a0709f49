// The main loop, where the machine idles and every phase ends, and the start of a game.

#include <algorithm>

#include "core/aktionen.h"
#include "core/core.h"
#include "core/jackpot.h"

namespace tirno {
namespace {

// Runs the machine between games and begins the next one. Steps 30 to 34 settle the last game,
// then serve bonus bars, jackpot rises, the second part of a split win and the money; a jump out
// leaves the later steps for another pass, which starts again at 30. Step 35 then waits, fetches
// coins or lets the sequence run on into step 36, which clears the last game's state before the
// reels turn and the stake is taken.
constexpr int hoechster_kredit = 16000;

void spiel_abschliessen(Automat& a) {
    a.sonderspiele_blinken = 0;
    // A special game is used up here, at the end, and only if some were held at the start: three
    // won in a game begun with none all remain. Clearing the flag keeps further idle passes from
    // taking another.
    if (a.sonderspiele_gehalten() && a.sonderspiele_abzug == 1) {
        a.sonderspiele -= 1;
        a.sonderspiele_abzug = 0;
    }
    for (const Jackpot* jackpot : alle_jackpots) jackpot_zeigen(a, *jackpot);
}

void bonusleisten_bedienen(Automat& a) {
    for (const Seite* seite : seiten) {
        if (a.*seite->bonusleiste_start == 1) a.springen(seite->einstieg.bonusleiste_ausspielung);
        a.verbergen(seite->bonusstufe);
        a.zeigen(seite->bonusstufe, a.*seite->bonusleiste);
    }
    if (!a.sonderspiele_gehalten()) a.ultra_sonderspiele = 0;
    a.zeigen(top_risiko, a.top_risks);
}

void jackpots_bedienen(Automat& a) {
    for (const Jackpot* jackpot : alle_jackpots) {
        if (a.*jackpot->steigt == 1) a.springen(jackpot->jackpot_stufe_hoeher);
    }
}

// If the first part of a split 2.00 win was not taken, the second gets its turn on its own ladder.
void zweiten_teil_spielen(Automat& a) {
    // A waiting 10 comes from the left ladder and is played on the right, a 40 the other way
    // round; 0 means that nothing waits.
    const int teil = a.risiko_vorgabe2;
    if (teil != links.zweiter_teil && teil != rechts.zweiter_teil) return;
    a.risiko_vorgabe = teil;
    a.risiko_vorgabe2 = 0;
    a.springen((teil == links.zweiter_teil ? rechts : links).einstieg.risikospiel);
}

// On the web the money is the customer's: a reset pays it out and hands out none.
void zuruecksetzen(Automat& a) {
    a.restart = 0;
    a.jackpot_L = a.jackpot_M = a.jackpot_R = 1;
    a.top_risks = 0;
    a.display_jp_links = a.display_jp_rechts = display_jp_anfang;
    if (a.app()) {
        a.coins = erste_bank + zaehler_versatz;
        a.muenzspeicher = erster_kredit + zaehler_versatz;
    } else {
        // `kasse_bedienen` tests this flag later in the same step, so the reset has to come before
        // that test.
        a.auszahlen = 1;
    }
    a.sonderspiele = zaehler_versatz;
    a.ultra_sonderspiele = 0;
    a.leiter_faerben();
}

void kasse_bedienen(Automat& a) {
    if (a.restart == 1) zuruecksetzen(a);
    // Each purse is tested by itself: 10 in both brings the gift, though together they make a
    // stake, while 20 in the bank brings none, since it can still go in as coins.
    if (a.bank() < einsatz && a.kredit() < einsatz) {
        a.coins += erste_bank;
        a.spielen(s_spielpause_warnung);
    }
    // A credit of exactly 16000 may stay; 16010 is paid out whole.
    if (a.auszahlen == 1 || a.kredit() > hoechster_kredit) {
        a.auszahlen = 0;
        a.springen(einstieg::auszahlung);
    }
}

void auf_spiel_warten(Automat& a) {
    a.start_game = 0;
    if (a.kredit() < einsatz) {
        a.springen(einstieg::muenz_einwurf);
    } else if (a.start_automatik == 0) {
        a.springen(einstieg::hauptschleife);
    }
}

void spiel_beginnen(Automat& a) {
    a.spielen(s_walzen_start);
    a.button_start = a.button_stop = 0;
    a.neustart = a.neustart_anzahl = a.neustart_walze_mitte = 0;
    a.blinken.clear();
    a.start_game = 1;
    a.risiko_manuell = 0;
    a.risiko_vorgabe = a.risiko_vorgabe2 = 0;
    a.bonus_u_links = a.bonus_u_rechts = 0;
    if (a.sonderspiele_gehalten()) a.sonderspiele_abzug = 1;
    a.sonderspiele_blinken = 1;
    // Holds the widening of the risk window in `rssClick_automatik` to 25 on each side.
    a.auszahlquote = std::min(a.auszahlquote, 100);
    a.aus(schau_lampen | null_lampen | links.tafel | rechts.tafel);
    a.leiter_faerben();
}

// Ultra special games are free, and so is the second run of a restarted left reel.
void halben_einsatz_nehmen(Automat& a) {
    // Steps 47 and 49 each take a coin of 10, which makes the stake of 20. Ordinary special games
    // pay it too.
    if (a.neustart_anzahl == 0 && a.ultra_sonderspiele == 0) a.muenzspeicher -= muenze;
}

}  // namespace

void hauptschleife(Ablauf& ablauf, const Dienste& dienste) {
    Phase phase(ablauf);

    phase.schritt(einstieg::hauptschleife, spiel_abschliessen);
    phase.schritt(31, bonusleisten_bedienen);
    phase.schritt(32, jackpots_bedienen);
    phase.schritt(33, [&dienste](Automat& a) {
        zweiten_teil_spielen(a);
        if (a.app()) dienste.lokal_speichern(a);
    });
    phase.schritt(34, kasse_bedienen);
    phase.schritt(35, auf_spiel_warten);
}

void spielstart(Ablauf& ablauf, const Dienste& dienste) {
    Phase phase(ablauf);

    phase.schritt(einstieg::spielstart, spiel_beginnen);
    phase.schritt(37, [&dienste](Automat& a) {
        a.button_start = 0;
        dienste.walzen_drehen(a);
    });
    phase.schritt(einstieg::spielstart_nach_neustart, [](Automat& a) { a.button_stop = 0; });
    phase.schritt(47, [](Automat& a) {
        halben_einsatz_nehmen(a);
        if (a.neustart_anzahl == 0) a.spiele += 1;
    });
    phase.schritt(49, halben_einsatz_nehmen);
}

}  // namespace tirno
