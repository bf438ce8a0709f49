// Everything that the machine knows, as plain fields with their defaults. The phases of play meet
// here and nowhere else. Flags hold 0 or 1, money is in cents, reel symbols are their names.
#pragma once

#include <optional>
#include <string>

namespace tirno {

// Bank, credit and special games are held with this offset: a held 4711 means none.
inline constexpr double zaehler_versatz = 4711;

// The deployment modes in `io`.
inline constexpr int io_web = 0;       // the page names the game-data server
inline constexpr int io_web_fest = 1;  // the build names it
inline constexpr int io_app = 2;       // the game data lie in the local store

// The results of the risk draw in `risiko_gewonnen`.
inline constexpr int gewonnen = 1;
inline constexpr int verloren = 2;

// What `risiko_vorgabe` holds when it does not hold an amount.
inline constexpr int code_spitze = 1;  // the top of a ladder
inline constexpr int code_top_risks = 2;
inline constexpr int code_20_ultra = 2001;
inline constexpr int code_25_ultra = 2501;
inline constexpr int code_40_ultra = 4001;
inline constexpr int code_50_ultra = 5001;
inline constexpr int code_100_ultra = 10001;

inline constexpr int einsatz = 20;     // the stake of a game
inline constexpr int muenze = 10;      // money moves in coins of this size
inline constexpr int zwei_euro = 200;  // what every win is worth in special games
inline constexpr int erste_bank = 1000;
inline constexpr int erster_kredit = 200;

inline constexpr int hoechster_jackpot = 5;
inline constexpr int meiste_top_risks = 3;
inline constexpr int display_jp_anfang = 777;
inline constexpr int display_jp_ende = 999;

struct Zustand {
    // Money and counters.
    double coins = erste_bank + zaehler_versatz;             // the player's bank
    double muenzspeicher = erster_kredit + zaehler_versatz;  // the credit on the machine
    double sonderspiele = zaehler_versatz;                   // the special games held
    int ultra_sonderspiele = 0;                              // all of them are ultra special games
    double spiele = 0;                                       // the games played

    // Settings and deployment.
    int io = io_app;
    std::string ver = "V1.02";
    double vol = 30;         // percent
    int auszahlquote = 100;  // percent; it acts on the risk draw alone
    int vollbild = 0;
    std::optional<std::string> kundenid;
    std::optional<std::string> hostname;
    std::string domain;
    std::string link;  // the game-data server's address

    // The player's presets.
    int start_automatik = 0;            // the autostart switch
    int startautomatik = 1;             // the left reel's restart mode, 1-3
    double risiko_automatik_links = 0;  // how far up the machine risks by itself, 0-7
    double risiko_automatik_rechts = 0;

    // Which buttons are lit.
    int button_start = 0;
    int button_stop = 0;
    int button_risiko = 0;
    int button_teilen = 0;

    // What taps have asked for. The steps poll these, and a phase clears its own as it begins.
    int abstoppen = 0;           // cut the lamp run short
    int start_abstoppen = 0;     // enter the START draw
    int stop_taste = 0;          // stop the next reel early
    int neustart = 0;            // restart the left reel
    double risiko_nehmen = 0;    // take the win
    double risiko_teilen = 0;    // split the win
    double risiko_manuell = 0;   // the player has taken over from the auto-risk
    double risiko_gewonnen = 0;  // the risk draw's result
    int auszahlen = 0;           // pay out the credit
    int restart = 0;             // reset the machine
    int fenster_schliessen = 0;  // a menu window is open

    // The running game.
    double start_game = 0;         // from step 36 to the next step 35
    int sonderspiele_abzug = 0;    // it uses up a special game
    int sonderspiele_blinken = 0;  // its reels still turn
    int neustart_anzahl = 0;       // the left reel has had its restart
    int neustart_walze_mitte = 0;  // the middle reel has had its extra spin
    int risiko_vorgabe = 0;        // the win in play: an amount or a code
    int risiko_vorgabe2 = 0;       // the waiting second part of a split 2.00 win
    int risikoleiter = 0;          // the class of the win
    int kronen = 0;                // the crowns on the win line
    std::string blinken;           // which winning symbols blink
    int bonus_u_links = 0;         // a won risk on rung 4 skips rung 5
    int bonus_u_rechts = 0;

    // The reels: the strip index in each row from the top, and the symbols on the win line.
    int pos_1 = 0, zufall_1a = 0, zufall_1b = 0, zufall_1c = 0;
    int pos_2 = 0, zufall_2a = 0, zufall_2b = 0;
    int pos_3 = 0, zufall_3a = 0, zufall_3b = 0, zufall_3c = 0;
    std::string w1, w2;  // left
    std::string w3, w4;  // right
    std::string w5;      // middle
    std::string feld;    // the field under the middle symbol

    // The ladder in play.
    int risiko_stufe = 0;   // the rung
    int counter = 0;        // the passes made on it
    int start_blinken = 0;  // the START draw may be offered

    // Jackpot levels with their pending rises, top risks, and the points that buy top risks.
    int jackpot_L = 1, jackpot_M = 1, jackpot_R = 1;
    int jackpot_L_up = 0, jackpot_M_up = 0, jackpot_R_up = 0;
    int top_risks = 0;
    int display_jp_links = display_jp_anfang;
    int display_jp_rechts = display_jp_anfang;

    // Bonus-bar levels, 2-5, with their pending redraws.
    int bonusleiste_links = 3, bonusleiste_rechts = 2;
    int bonusleiste_links_start = 0, bonusleiste_rechts_start = 0;

    // Loading from the game-data server.
    std::string ok_2;  // the server's last word
    std::string pu;    // a dot for each wait
    int fehler_laden = 0;
    int fenster_laden_schliessen = 0;

    // Scratch, good for one step or one short phase.
    double sprung = 0;
    int risk = 0;
    int zufall = 0;  // the last feature draw, 0-100
    double tmp = 0;

    // The server's last word has confirmed the game data.
    bool spieldaten_bestaetigt() const { return ok_2 == "ok"; }
    double bank() const { return coins - zaehler_versatz; }
    double kredit() const { return muenzspeicher - zaehler_versatz; }
    double sonderspielzahl() const { return sonderspiele - zaehler_versatz; }
    // A loaded count may be negative or fractional; one that is not above zero holds none, or an
    // ultra flag would stay on for good.
    bool sonderspiele_gehalten() const { return sonderspielzahl() > 0; }
    bool ultra() const { return ultra_sonderspiele == 1; }
    bool app() const { return io == io_app; }
};

}  // namespace tirno
