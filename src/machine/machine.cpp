#include "machine/machine.h"

#include <utility>

#include "core/bedienung.h"
#include "display/anzeigen.h"
#include "draws/draws.h"
#include "jackpots/jackpots.h"
#include "ladders/ladders.h"
#include "menu/menue.h"
#include "reels/reels.h"
#include "special_games/special_games.h"
#include "storage/lokaler_speicher.h"
#include "storage/server.h"
#include "top_risks/top_risks.h"
#include "ultra/ultra.h"

namespace tirno {

// The features that own pictures, and the services that the core is handed.
struct Machine::Features {
    Walzen walzen;
    Anzeigen anzeigen;
    Server server;
    Menue menue;

    Dienste dienste{
        .walzen_aufstellen = [this](Automat& a) { walzen.aufstellen(a); },
        .walzen_drehen = [this](Automat&) { walzen.drehen(); },
        .lokal_laden = lokal_laden,
        .lokal_speichern = lokal_speichern,
        .ladefenster_oeffnen = [this](Automat& a) { server.fenster_oeffnen(a); },
        .menue_oeffnen = [this](Automat& a) { menue.oeffnen(a); },
    };

    void lay_frame(Ablauf& ablauf, const Deployment& deployment) {
        automat_aufbau(ablauf, deployment, dienste);
        anzeigen.aufbau(ablauf);
        server.spieldaten_laden(ablauf);
        hauptschleife(ablauf, dienste);
        spielstart(ablauf, dienste);
        walzen_stop_ablauf(ablauf, walzen);
        gewinn_auswertung(ablauf);
        lauflicht_kein_gewinn(ablauf);
        muenz_einwurf(ablauf);
        auszahlung(ablauf);
    }
};

namespace {

void lay_side(Ablauf& ablauf, const Seite& seite) {
    gewinn_eingang(ablauf, seite);
    ausspielung_klein(ablauf, seite);
    risikospiel(ablauf, seite);
    aufstieg(ablauf, seite);
    verlust(ablauf, seite);
    teilen(ablauf, seite);
    gewinn_nehmen(ablauf, seite);
    sonderspiele_gutschrift(ablauf, seite);
    ausspielung_start(ablauf, seite);
    bonusleiste_gewinn(ablauf, seite);
    bonusleiste_ausspielung(ablauf, seite);
    ausspielung_orange(ablauf, seite);
    sonderspiel_gewinn_2_euro(ablauf, seite);
    sonderspiel_risiko_start(ablauf, seite);
    top_risiko_vorschau(ablauf, seite);
    top_risks_gewinn(ablauf, seite);
}

void lay_wins(Ablauf& ablauf) {
    for (const Seite* seite : seiten) lay_side(ablauf, *seite);
    win_warten(ablauf);
    gewinn_sprung(ablauf);
    kronen_gewinn(ablauf);
    jackpot_gewinn(ablauf);
    for (const Jackpot* jackpot : alle_jackpots) jackpot_stufe_hoeher(ablauf, *jackpot);
    gross_vorschau(ablauf);
    ausspielung_gross(ablauf);
    ausspielung_ultra(ablauf);
    ultra_risiko(ablauf);
    ultra_sonderspiele_gewinn(ablauf);
    display_jp_punkt_pruefung(ablauf);
    bonus_punkt(ablauf);
    top_risks_gewinn_drei(ablauf);
    top_risiko_einsatz(ablauf);
}

}  // namespace

Machine::Machine(Ports ports, const Deployment& deployment)
    : app_(deployment.io == io_app), automat_(ports), features_(std::make_unique<Features>()) {
    Clock::Timer& ticks = automat_.clock.every(tick_length, [this] { automat_.takt(); });
    ticks.due = Millis{0};
    ticks.catch_up = 3;
    ticks.rests = true;

    features_->lay_frame(automat_.ablauf, deployment);
    lay_wins(automat_.ablauf);

    automat_.anzeigeklassen = {
        features_->walzen.lauf(),
        gewinn_blinken_20(features_->walzen),
        risiko_automatik_19(),
        sonderspiele_SU_blinken_21(),
        sonderspiele_leuchten_blinken_23(),
        START_blinken(),
        automatik_start_22(),
        features_->server.fenster_bewegung(),
        features_->menue.bewegung(),
        volume_17(),
    };
    // The START lamps enable a button, so they come before the buttons' own lamps.
    for (Anzeigeklasse& lampe : tastenlampen()) automat_.anzeigeklassen.push_back(std::move(lampe));
}

Machine::~Machine() = default;

// A page cannot tell which spellings of a server's name reach the same server, but it knows the
// customer, whose record is one on any of them.
std::string Machine::record_name(const Deployment& deployment) {
    if (deployment.io == io_app) return "store " + std::string(Store::name);
    return "customer " + kunde(kundenid_der_seite(deployment));
}

// Waking for the timer alone would cost a quarter more wakings, and it is as well served by the
// next tick. The ticks lie on multiples of their length.
Millis Machine::next_due() const {
    const Millis due = automat_.clock.next_due();
    if (due == Millis::max()) return due;
    return (due + tick_length - Millis{1}) / tick_length * tick_length;
}

void Machine::full_screen_left() {
    automat_.vollbild = 0;
    automat_.ports.screen.set_stretched(false);
}

bool Machine::update_sprites() {
    fresh_sprites_.clear();
    automat_.stage.draw(fresh_sprites_);
    sprites_.swap(fresh_sprites_);
    return sprites_ != fresh_sprites_;
}

}  // namespace tirno
