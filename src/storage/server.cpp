#include "storage/server.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "assets/controls.h"
#include "core/core.h"
#include "core/fenster.h"
#include "platform/text.h"
#include "platform/url.h"
#include "storage/spieldaten.h"

namespace tirno {
namespace {

constexpr int meiste_wiederholungen = 40;
constexpr std::size_t bestaetigungsfeld = 18;
constexpr Millis speichern_alle{5000};

// An empty or missing field keeps its value, and so does one with a number that the field cannot
// take. A field that is no number voids the whole reply: the machine would start on wrong values,
// and save them over the customer's.
void handleLoadSuccessful(Zustand& z, std::string_view antwort) {
    const std::string daten = url_variable(antwort, "daten").value_or("");
    std::vector<std::string_view> felder = split(daten, ';');
    felder.resize(bestaetigungsfeld + 1);

    Zustand neu = z;
    for (const Spieldatum& datum : spieldaten) {
        if (felder[datum.antwortfeld].empty()) continue;
        const std::optional<double> zahl = parse_number(felder[datum.antwortfeld]);
        if (!zahl) return;
        if (const std::optional<double> wert = datum.aus_antwort(*zahl)) {
            datum.feld.setzen(neu, *wert);
        }
    }
    if (!felder[bestaetigungsfeld].empty()) neu.ok_2 = felder[bestaetigungsfeld];
    z = std::move(neu);
}

// A save that fails goes unnoticed: the next one carries the data again.
void spiel_speichern(Automat& a) {
    std::string adresse = a.link;
    add_url_variable(adresse, "kundenid", a.kundenid.value_or(""));
    for (const Spieldatum& datum : spieldaten) {
        add_url_variable(adresse, datum.variable, datum.an_den_server(a));
    }
    add_url_variable(adresse, "d6", a.ver);
    add_url_variable(adresse, "sending", "ok");
    a.ports.http->get(Http::Kind::save, adresse, [](std::optional<std::string_view>) {});
}

// Once the loading loop has ended, confirmed or halted, no reply to a load is applied: the loads
// still open would only hold the connections that the saves need.
void ladeschleife_beenden(Automat& a) {
    a.ports.http->drop(Http::Kind::load);
}

Aktion im_web(Aktion aktion) {
    return [aktion = std::move(aktion)](Automat& a) {
        if (!a.app()) aktion(a);
    };
}

}  // namespace

void Meldungsfenster::oeffnen(Stage& stage, std::string_view symbol) {
    aufstellen(ebene, tafel, symbol, symbol, message_window_area);
    meldung.box = message_text_area.moved(message_window_area.corner());
    ebene.texts = {&meldung};
    ebene.controls = {&tafel};
    stage.add(ebene);
}

void Server::spieldaten_laden(Ablauf& ablauf) {
    Phase phase(ablauf);
    const Aktion ladetext = im_web([this](Automat& a) { ladetext_schreiben(a); });
    const Aktion speichern_beginnen = [](Automat& a) {
        a.clock.every(speichern_alle, [&a] { spiel_speichern(a); });
        a.tmp = 12;
    };
    const Aktion weiter_warten = [](Automat& a) {
        if (a.tmp > 0) a.springen(23);
    };

    phase.schritt(9, im_web([this](Automat& a) { anfragen(a); }));
    phase.schritt(14, ladetext);
    phase.schritt(15, im_web([this](Automat& a) { bestaetigung_pruefen(a); }));
    phase.schritt(16, ladetext);
    phase.schritt(20, im_web(speichern_beginnen));
    phase.schritt(23, im_web([](Automat& a) { a.tmp -= 1; }));
    phase.schritt(24, im_web(weiter_warten));
    phase.schritt(25, [](Automat& a) { a.fenster_laden_schliessen = 1; });
}

void Server::anfragen(Automat& a) {
    a.kundenid = kunde(a.kundenid);
    if (a.link.empty()) return handleLoadError(a);

    std::string scriptRequest = a.link;
    add_url_variable(scriptRequest, "kundenid", *a.kundenid);
    add_url_variable(scriptRequest, "domain", a.domain);
    const auto anwenden = [this, &a](std::optional<std::string_view> antwort) {
        // Once a reply has confirmed the data, a late one would mix old data into them, and a late
        // error would halt the game.
        if (bestaetigt_ || a.ablauf.angehalten()) return;
        if (!antwort) return handleLoadError(a);
        handleLoadSuccessful(a, *antwort);
        bestaetigt_ = a.spieldaten_bestaetigt();
    };
    a.ports.http->get(Http::Kind::load, scriptRequest, anwenden);
}

void Server::ladetext_schreiben(Zustand& z) {
    z.pu = z.spieldaten_bestaetigt() ? "" : z.pu + '.';
    std::string& text_laden = fenster_laden_.meldung.text;
    text_laden = "Spieldaten = " + z.ok_2 + z.pu + '\n';
    text_laden += "Kunden ID = " + z.kundenid.value_or("") + '\n';
}

void Server::bestaetigung_pruefen(Automat& a) {
    if (a.spieldaten_bestaetigt()) return ladeschleife_beenden(a);
    if (++a.fehler_laden <= meiste_wiederholungen) return a.springen(9);

    fenster_fehler_.oeffnen(a.stage, "fenster_fehler");
    std::string& text_fehler = fenster_fehler_.meldung.text;
    text_fehler =
        "Das Laden der Spieldaten ist leider fehlgeschlagen. Der Automat muss neu gestartet "
        "werden!";
    ladeschleife_beenden(a);
    a.ablauf.anhalten();
}

void Server::handleLoadError(Automat& a) {
    fenster_laden_.meldung.text = "Error = Server nicht erreichbar!";
    ladeschleife_beenden(a);
    a.ablauf.anhalten();
}

void Server::fenster_oeffnen(Automat& a) {
    fenster_laden_.oeffnen(a.stage, "fenster_laden");
    position_ = 1;
}

// The loading window waits between its positions 7 and 8 until step 25 lets it close.
Anzeigeklasse Server::fenster_bewegung() {
    const auto bewegen = [this](Automat& a, int) {
        if (position_ == 0) return;
        fenster_laden_.ebene.openness = fenster::oeffnung(position_);
        if (position_ == fenster::geschlossen) {
            a.stage.remove(fenster_laden_.ebene);
            position_ = 0;
        } else if (position_ == fenster::schliesst && a.fenster_laden_schliessen == 0) {
            position_ = fenster::offen;
        } else {
            ++position_;
        }
    };
    return {1, bewegen};
}

}  // namespace tirno
