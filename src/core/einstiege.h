// The steps at which the phases are entered: the map of the whole sequence.
#pragma once

namespace tirno::einstieg {

// Names the step numbers by which phases are laid and jumped to, so that both ends of a jump use
// the same constant. A step that asks for no jump runs on into the next number, which is how the
// main loop at 30 reaches the start of a game at 36. A phase that grows must stop short of the
// next entry: the main loop already fills 30 to 35 without a gap.
inline constexpr int automat_aufbau = 1;
inline constexpr int hauptschleife = 30;
inline constexpr int spielstart = 36;
// Coming in here skips step 36, which would set `neustart_anzahl` back to 0 and have the stake
// taken again in steps 47 and 49.
inline constexpr int spielstart_nach_neustart = 38;
inline constexpr int walzen_stop_ablauf = 60;
inline constexpr int display_jp_punkt_pruefung = 98;
inline constexpr int gewinn_auswertung = 99;
inline constexpr int lauflicht_kein_gewinn = 100;
// Twenty coin steps, 130 to 149, and the jump at 150 fill all the room before the payout.
inline constexpr int muenz_einwurf = 130;
inline constexpr int auszahlung = 151;

// Down to `sonderspiele_gutschrift` the right side lies 505 above the left, but the START entries
// differ by 350 and the bonus bars by 135. No single offset turns left into right, so shared
// phases take their entries from `Seite::einstieg`.
inline constexpr int gewinn_links_eingang = 170, gewinn_rechts_eingang = 675;
inline constexpr int ausspielung_klein_links = 190, ausspielung_klein_rechts = 695;
inline constexpr int risikospiel_links = 252, risikospiel_rechts = 757;
inline constexpr int neu_einstufen_links = 302, neu_einstufen_rechts = 807;
inline constexpr int aufstieg_links = 303, aufstieg_rechts = 808;
inline constexpr int verlust_links = 315, verlust_rechts = 820;
inline constexpr int teilen_links = 325, teilen_rechts = 830;
inline constexpr int gewinn_nehmen_links = 335, gewinn_nehmen_rechts = 840;
inline constexpr int sonderspiele_gutschrift_links = 352, sonderspiele_gutschrift_rechts = 857;
inline constexpr int win_warten = 415;
inline constexpr int ausspielung_start_links = 570, ausspielung_start_rechts = 920;
inline constexpr int start_vorschau_links = 571, start_vorschau_rechts = 921;
inline constexpr int start_lauflicht_links = 600, start_lauflicht_rechts = 950;
inline constexpr int gewinn_sprung = 661;

inline constexpr int bonusleiste_gewinn_links = 1011, bonusleiste_gewinn_rechts = 1146;
inline constexpr int bonusleiste_ausspielung_links = 1060, bonusleiste_ausspielung_rechts = 1195;

inline constexpr int kronen_gewinn_mitte = 1281;
inline constexpr int ausspielung_orange_rechts = 1352, ausspielung_orange_links = 1730;
inline constexpr int jackpot_gewinn_mitte = 1457;
inline constexpr int jackpot_stufe_hoeher_mitte = 1499;
inline constexpr int gross_vorschau = 1528;
inline constexpr int ausspielung_gross = 1640;
inline constexpr int ausspielung_ultra = 1835;
inline constexpr int ultra_risiko = 1952;
inline constexpr int ultra_sonderspiele_gewinn = 1985;
// Here the right side has the lower numbers, and the left lies 142 above it.
inline constexpr int kronen_gewinn_rechts = 2340, kronen_gewinn_links = 2482;
inline constexpr int jackpot_gewinn_rechts = 2411, jackpot_gewinn_links = 2553;
inline constexpr int jackpot_stufe_hoeher_rechts = 2453, jackpot_stufe_hoeher_links = 2595;
inline constexpr int top_risks_gewinn_drei = 2624;

inline constexpr int sonderspiel_gewinn_2_euro_links = 2700;
inline constexpr int sonderspiel_gewinn_2_euro_rechts = 2750;
inline constexpr int sonderspiel_risiko_start_links = 2800, sonderspiel_risiko_start_rechts = 2829;

inline constexpr int top_risiko_vorschau_links = 2858, top_risiko_vorschau_rechts = 2933;
inline constexpr int top_risiko_einsatz = 2886;
inline constexpr int kronen_gewinn_leiter = 2964;
inline constexpr int bonus_punkt = 3035;
inline constexpr int top_risks_gewinn_rechts = 3047, top_risks_gewinn_links = 3123;

}  // namespace tirno::einstieg
