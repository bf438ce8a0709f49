/*
 * Reads and writes the machine's state by field name, with all values as text. A constant table
 * pairs each name with a pointer to a member of Zustand; get and set visit that pointer, and the
 * type of the member selects the overload that converts. A failed conversion comes back as false
 * and leaves the state untouched.
 */
#include "rig/fields.h"

#include "platform/text.h"

namespace tirno {
namespace {

// clang-format off
#define FIELD(name) Field{#name, &Zustand::name}
// The macro makes the name from the member itself, so the two cannot drift apart. A new member of
// Zustand stays out of reach by name until it is added here.
constexpr Field fields[] = {
    FIELD(coins), FIELD(muenzspeicher), FIELD(sonderspiele), FIELD(ultra_sonderspiele),
    FIELD(spiele), FIELD(io), FIELD(ver), FIELD(vol), FIELD(auszahlquote), FIELD(vollbild),
    FIELD(kundenid), FIELD(hostname), FIELD(domain), FIELD(link), FIELD(start_automatik),
    FIELD(startautomatik), FIELD(risiko_automatik_links), FIELD(risiko_automatik_rechts),
    FIELD(button_start), FIELD(button_stop), FIELD(button_risiko), FIELD(button_teilen),
    FIELD(abstoppen), FIELD(start_abstoppen), FIELD(stop_taste), FIELD(neustart),
    FIELD(risiko_nehmen), FIELD(risiko_teilen), FIELD(risiko_manuell), FIELD(risiko_gewonnen),
    FIELD(auszahlen), FIELD(restart), FIELD(fenster_schliessen), FIELD(start_game),
    FIELD(sonderspiele_abzug), FIELD(sonderspiele_blinken), FIELD(neustart_anzahl),
    FIELD(neustart_walze_mitte), FIELD(risiko_vorgabe), FIELD(risiko_vorgabe2),
    FIELD(risikoleiter), FIELD(kronen), FIELD(blinken), FIELD(bonus_u_links),
    FIELD(bonus_u_rechts), FIELD(pos_1), FIELD(zufall_1a), FIELD(zufall_1b), FIELD(zufall_1c),
    FIELD(pos_2), FIELD(zufall_2a), FIELD(zufall_2b), FIELD(pos_3), FIELD(zufall_3a),
    FIELD(zufall_3b), FIELD(zufall_3c), FIELD(w1), FIELD(w2), FIELD(w3), FIELD(w4), FIELD(w5),
    FIELD(feld), FIELD(risiko_stufe), FIELD(counter), FIELD(start_blinken), FIELD(jackpot_L),
    FIELD(jackpot_M), FIELD(jackpot_R), FIELD(jackpot_L_up), FIELD(jackpot_M_up),
    FIELD(jackpot_R_up), FIELD(top_risks), FIELD(display_jp_links), FIELD(display_jp_rechts),
    FIELD(bonusleiste_links), FIELD(bonusleiste_rechts), FIELD(bonusleiste_links_start),
    FIELD(bonusleiste_rechts_start), FIELD(ok_2), FIELD(pu), FIELD(fehler_laden),
    FIELD(fenster_laden_schliessen), FIELD(sprung), FIELD(risk), FIELD(zufall), FIELD(tmp),
};
#undef FIELD
// clang-format on

std::string text_of(double number) {
    // Serves the int fields too, which convert to double without loss.
    return decimal_text(number);
}

// Plain strings come here as well, wrapped on the way. An unset text and an empty one read the
// same.
std::string text_of(const std::optional<std::string>& text) {
    return text.value_or("");
}

bool assign(double& field, std::string_view text) {
    const std::optional<double> number = parse_decimal(text);
    if (number) field = *number;
    return number.has_value();
}

// Needed beside the double version, since a double reference cannot bind to an int.
bool assign(int& field, std::string_view text) {
    const std::optional<int> number = parse_integer(text);
    if (number) field = *number;
    return number.has_value();
}

// Takes the text fields; for int and double the plain overloads win over a template. It cannot
// fail, and an optional field holds a value afterwards, even for empty text.
template <typename Text>
bool assign(Text& field, std::string_view text) {
    field = text;
    return true;
}

}  // namespace

std::string Field::get(const Zustand& state) const {
    return std::visit([&](auto field) { return text_of(state.*field); }, member);
}

bool Field::set(Zustand& state, std::string_view text) const {
    return std::visit([&](auto field) { return assign(state.*field, text); }, member);
}

// The span views the static table, so it stays valid for the whole run.
std::span<const Field> all_fields() {
    return fields;
}

}  // namespace tirno
