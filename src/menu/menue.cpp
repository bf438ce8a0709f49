/*
 * Builds the menu window as one layer of pictures and controls, and passes what its sliders and
 * buttons ask for on to the `Automat`. `Menue::bewegung` moves the window one step a call and
 * destroys it once it has closed. Buttons and knobs come alive in `verbinden`, when the window is
 * fully open, and go dead as soon as it starts to close. `volume_17` works apart from the window.
 */
#include "menu/menue.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "assets/controls.h"
#include "core/fenster.h"
#include "platform/text.h"

namespace tirno {
namespace {

constexpr Point ecke = menu_window_area.corner();
// The division is whole, so the travel must be a multiple of 100 for the knob's far end to read
// 100 %.
constexpr int weg_je_prozent = slider_travel / 100;

}  // namespace

void Schieber::aufstellen(Layer& ebene, std::string_view name, Point platz) {
    tirno::aufstellen(ebene, schiene_, name, "slider", platz);
    tirno::aufstellen(ebene, head_, std::string(name) + ".head", "head", head_area);
    txtTF_.centred = true;
    ebene.texts.push_back(&txtTF_);
}

// Stored game data can hold any value; the knob stays on its track all the same.
void Schieber::einstellen(double prozent) {
    const double x = std::clamp(prozent, 0.0, 100.0) * weg_je_prozent;
    // The label gets the value unclamped: a stored 130 puts the knob at the 100 % mark but shows
    // 130.
    knopf_setzen(static_cast<int>(std::lround(x)), prozent);
}

void Schieber::verbinden(Layer& ebene, std::function<void(int)> melden) {
    head_.on_press = [this](Point zeiger) { initDrag(zeiger); };
    head_.on_drag = [this, melden = std::move(melden)](Point zeiger) {
        const int anfang = schiene_.place.x + head_area.x;
        // Without taking off `griff_`, the knob would jump until its left edge lay under the
        // finger.
        const int x = std::clamp(zeiger.x - griff_ - anfang, 0, slider_travel);
        // Rounds to the nearest percent: at 4 units a percent, x = 6 gives (6 + 2) / 4 = 2, and x
        // = 5 gives 1.
        const int prozent = (x + weg_je_prozent / 2) / weg_je_prozent;
        knopf_setzen(x, prozent);
        melden(prozent);
    };
    ebene.controls.push_back(&head_);
}

void Schieber::knopf_setzen(int x, double prozent) {
    constexpr int breite = 4 * glyph_width;
    constexpr Rect text{head_text_place.x - breite / 2, head_text_place.y, breite, glyph_height};
    const Point platz = schiene_.place + Point{x, 0};
    head_.area = head_area.moved(platz);
    head_.place = head_.area.corner();
    txtTF_.box = text.moved(platz);
    txtTF_.text = decimal_text(prozent) + '%';
}

Menuefenster::Menuefenster(Automat& a) : automat_(a) {
    aufstellen(ebene_, fenster_bg_, "fenster_bg", "menu_fenster", menu_window_area);
    aufstellen(ebene_, titel_, "_fenster_menu", "_fenster_menu", ecke);
    aufstellen(ebene_, quote_, "quote", "menu_auszahlquote", quote_place + ecke);
    aufstellen(ebene_, rss_close_, "rss_close", "xx", rss_close_area.moved(ecke));
    aufstellen(ebene_, m_reset_, "m_reset", "menu_reset", m_reset_area.moved(ecke));
    aufstellen(ebene_, m_vollbild_, "m_vollbild", "btn_vollbild", m_vollbild_area.moved(ecke));
    aufstellen(ebene_, m_exit_, "m_exit", "menu_exit", m_exit_area.moved(ecke));
    slider_.aufstellen(ebene_, "slider", slider_place + ecke);
    slider2_.aufstellen(ebene_, "slider2", slider2_place + ecke);
    schieber_einstellen();

    ebene_.controls = {&fenster_bg_};
    ebene_.openness = fenster::oeffnung(position_);
    a.stage.add(ebene_);
}

Menuefenster::~Menuefenster() {
    automat_.stage.remove(ebene_);
}

// The position only counts up: from 1 to `offen`, where it stands still, and after
// `rssClick_close` has set it to `schliesst`, on to `geschlossen`.
void Menuefenster::bewegen() {
    if (position_ == fenster::offen) return;
    ebene_.openness = fenster::oeffnung(++position_);
    if (position_ == fenster::offen) verbinden();
}

bool Menuefenster::geschlossen() const {
    return position_ == fenster::geschlossen;
}

void Menuefenster::schieber_einstellen() {
    slider_.einstellen(automat_.vol);
    slider2_.einstellen(automat_.auszahlquote);
}

void Menuefenster::verbinden() {
    // A finger that rests on RESET or slides off BEENDEN must not have acted yet.
    rss_close_.on_release = [this] { rssClick_close(); };
    m_reset_.on_release = [this] { rssClick_reset(); };
    m_exit_.on_release = [this] { rssClick_exit(); };
    m_vollbild_.on_release = [this] { rssClick_vollbild(); };
    // This replaces the whole list, so it has to come before the sliders add their knobs to it.
    ebene_.controls = {&fenster_bg_, &rss_close_, &m_reset_, &m_exit_, &m_vollbild_};

    // Values that changed while the window was opening reach the knobs here.
    schieber_einstellen();
    slider_.verbinden(ebene_, [this](int prozent) { onSliderMove(prozent); });
    slider2_.verbinden(ebene_, [this](int prozent) { onSliderMove2(prozent); });
}

void Menuefenster::rssClick_close() {
    position_ = fenster::schliesst;
    ebene_.controls = {&fenster_bg_};
    // A finger may still hold a knob, and its moves would go on changing the settings.
    slider_.terminateDrag();
    slider2_.terminateDrag();
}

// The main loop carries the reset out, so a running game is played to its end first.
void Menuefenster::rssClick_reset() {
    automat_.restart = 1;
    rssClick_close();
}

// There is no save on the way out: a game that is still running is undone.
void Menuefenster::rssClick_exit() {
    automat_.clock.stop();
    automat_.ports.speaker.stop_all();
    automat_.ports.screen.quit();
}

void Menuefenster::rssClick_vollbild() {
    // `Machine::full_screen_left` clears the same flag, so the next tap stretches the picture
    // again.
    automat_.vollbild = automat_.vollbild == 0;
    automat_.ports.screen.set_stretched(automat_.vollbild == 1);
}

Anzeigeklasse Menue::bewegung() {
    const auto bewegen = [this](Automat& a, int) {
        if (!fenster_) return;
        fenster_->bewegen();
        if (!fenster_->geschlossen()) return;
        // The destructor takes the layer off the stage, so the window must not be touched after
        // this.
        fenster_.reset();
        a.fenster_schliessen = 0;
    };
    return {1, bewegen};
}

Anzeigeklasse volume_17() {
    // Starts empty, which equals no volume, so the first call always sets the speaker.
    auto nachfuehren = [eingestellt = std::optional<double>()](Automat& a, int) mutable {
        if (eingestellt == a.vol) return;
        eingestellt = a.vol;
        // 50 is normal loudness, factor 1; 100 gives 2, the maximum, and a stored 130 is held
        // there too.
        a.ports.speaker.set_volume(std::clamp(a.vol / 50, 0.0, Speaker::max_volume));
    };
    return {1, nachfuehren};
}

}  // namespace tirno
