// Start-up: the defaults, the front, the buttons. Steps 4-25 belong to the digit displays and to
// the game-data server.

#include <string_view>

#include "core/automat.h"
#include "core/bedienung.h"
#include "core/core.h"
#include "core/einstiege.h"
#include "platform/url.h"

namespace tirno {
namespace {

// For "http://www.example.org/page" this is "example.org": the host without its first label.
std::string domain_von(std::string_view adresse) {
    constexpr std::size_t schema = 7;
    constexpr std::size_t laengste = 255;
    adresse = adresse.substr(std::min(schema, adresse.size()), laengste);
    if (const std::size_t punkt = adresse.find('.'); punkt != adresse.npos) {
        adresse.remove_prefix(punkt + 1);
    }
    const std::size_t pfad = adresse.find('/');
    return std::string(pfad == adresse.npos ? "" : adresse.substr(0, pfad));
}

// Anything but a bare host could redirect the path or the query, and gives no address at all.
std::string link_zu(const std::string& host) {
    return is_host(host) ? "http://" + host + "/tirno/tirno.php" : "";
}

void grundwerte_setzen(Zustand& z, const Deployment& deployment) {
    // Called with the Automat, this assigns only its Zustand part; sequence, stage and ports stay.
    // It resets the state, so it must come before the values below.
    z = Zustand{};
    z.io = deployment.io;

    const std::string_view parameter = query_of(deployment.page_address);
    z.kundenid = kundenid_der_seite(deployment);
    z.hostname = url_variable(parameter, "hostname");
    z.domain = domain_von(deployment.page_address);
    if (z.io == io_web) z.link = link_zu(z.hostname.value_or(""));
    if (z.io == io_web_fest) z.link = link_zu(deployment.fixed_host);
}

void front_aufstellen(Automat& a) {
    a.front = {};
    for (std::size_t i = 0; i < a.bilder.size(); ++i) {
        const Placement& platz = front_places[i];
        aufstellen(a.front, a.bilder[i], platz.name, platz.symbol, platz.place);
        // Has to follow aufstellen, which replaces the whole picture and this flag with it.
        a.bilder[i].shown = platz.shown_at_first;
    }
    // A layer stacks in the order of adding, so the buttons lie above the pictures.
    tasten_aufstellen(a);
    a.stage.add(a.front);
}

}  // namespace

std::optional<std::string> kundenid_der_seite(const Deployment& deployment) {
    return url_variable(query_of(deployment.page_address), "kundenid");
}

std::string kunde(const std::optional<std::string>& kundenid) {
    // The fallback serves only a missing ID; one that is there but empty is kept.
    return kundenid.value_or("7777");
}

void automat_aufbau(Ablauf& ablauf, const Deployment& deployment, const Dienste& dienste) {
    Phase phase(ablauf);

    // The action holds its own copy of the deployment. The steps below hold `dienste` by
    // reference, so that object must live until they have run.
    phase.schritt(einstieg::automat_aufbau,
                  [deployment](Automat& a) { grundwerte_setzen(a, deployment); });
    phase.schritt(2, [&dienste](Automat& a) {
        dienste.walzen_aufstellen(a);
        front_aufstellen(a);
        if (a.app()) dienste.lokal_laden(a);
    });
    phase.schritt(3, [&dienste](Automat& a) {
        tasten_verbinden(a, dienste.menue_oeffnen);
        aufstellen(a.front, a.walzenpanel, "walzenpanel", "walzenpanel", walzenpanel_place);
        if (!a.app()) dienste.ladefenster_oeffnen(a);
        // Automat::takt reads this flag after the step, so the display classes start in this very
        // tick. The button lamps among them write to controls that step 2 has put up.
        a.anzeigeklassen_laufen = true;
    });
    phase.schritt(29, &Automat::leiter_faerben);
}

}  // namespace tirno
