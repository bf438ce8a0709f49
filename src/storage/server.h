// The web builds' game data on the game-data server: loaded at start-up behind a window, with
// repeats until the server confirms them, and then sent back every five seconds.
#pragma once

#include <string_view>

#include "core/automat.h"

namespace tirno {

// A window that only tells something.
struct Meldungsfenster {
    void oeffnen(Stage& stage, std::string_view symbol);

    Layer ebene;
    Control tafel;
    TextField meldung;
};

class Server {
public:
    // Lays steps 9-25. The app build passes them without effect.
    void spieldaten_laden(Ablauf& ablauf);

    void fenster_oeffnen(Automat& a);
    Anzeigeklasse fenster_bewegung();

private:
    void anfragen(Automat& a);
    void ladetext_schreiben(Zustand& z);
    void bestaetigung_pruefen(Automat& a);
    void handleLoadError(Automat& a);

    Meldungsfenster fenster_laden_;
    Meldungsfenster fenster_fehler_;
    int position_ = 0;         // of the loading window; 0 while there is none
    bool bestaetigt_ = false;  // a reply with "ok" has been applied
};

}  // namespace tirno
