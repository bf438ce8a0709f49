// The frame that every game runs in: start-up, the main loop, the stake, and money in and out.
#pragma once

#include <optional>
#include <string>

#include "core/ablauf.h"
#include "core/zustand.h"

namespace tirno {

// Which build this is, and where its page came from.
struct Deployment {
    int io = io_app;
    std::string page_address{};  // in full, with the query that holds the page parameters
    std::string fixed_host{};    // the game-data server of `io_web_fest`
};

// The customer whose game data the web builds play: the one that the page names, or "7777" where
// it names none. Until the first load request the machine holds the page's own, which may be none.
std::optional<std::string> kundenid_der_seite(const Deployment& deployment);
std::string kunde(const std::optional<std::string>& kundenid);

// What the frame needs from the floor above.
struct Dienste {
    Aktion walzen_aufstellen;  // the reels stand at random positions
    Aktion walzen_drehen;
    Aktion lokal_laden;  // the app build's store
    Aktion lokal_speichern;
    Aktion ladefenster_oeffnen;  // the web builds' window
    Aktion menue_oeffnen;
};

void automat_aufbau(Ablauf& ablauf, const Deployment& deployment, const Dienste& dienste);
void hauptschleife(Ablauf& ablauf, const Dienste& dienste);
void spielstart(Ablauf& ablauf, const Dienste& dienste);
void muenz_einwurf(Ablauf& ablauf);
void auszahlung(Ablauf& ablauf);

}  // namespace tirno
