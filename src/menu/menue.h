// The menu window with its two sliders and four buttons, and the global volume.
#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "core/automat.h"

namespace tirno {

// A slider for 0-100 %, whose knob carries its value as text.
class Schieber {
public:
    void aufstellen(Layer& ebene, std::string_view name, Point platz);
    void einstellen(double prozent);
    // A press alone changes nothing; each move of the knob reports its value.
    void verbinden(Layer& ebene, std::function<void(int prozent)> melden);
    // Lets go of the knob for good, even if a finger is still on it.
    void terminateDrag() { head_.on_drag = nullptr; }

private:
    void initDrag(Point zeiger) { griff_ = zeiger.x - head_.area.x; }
    void knopf_setzen(int x, double prozent);

    DisplayObject schiene_;
    Control head_;
    TextField txtTF_;
    int griff_ = 0;  // from the knob to the pointer that drags it
};

// The window `_fenster_menu`, made anew for each opening.
class Menuefenster {
public:
    explicit Menuefenster(Automat& a);
    ~Menuefenster();
    Menuefenster(const Menuefenster&) = delete;
    Menuefenster& operator=(const Menuefenster&) = delete;

    // One tick of its opening or closing.
    void bewegen();
    bool geschlossen() const;

private:
    void schieber_einstellen();
    void verbinden();
    void rssClick_close();
    void rssClick_reset();
    void rssClick_exit();
    void rssClick_vollbild();
    void onSliderMove(int prozent) { automat_.vol = prozent; }
    void onSliderMove2(int prozent) { automat_.auszahlquote = prozent; }

    Automat& automat_;
    int position_ = 1;
    Layer ebene_;
    DisplayObject titel_, quote_;
    Control fenster_bg_, rss_close_, m_exit_, m_reset_, m_vollbild_;
    Schieber slider_, slider2_;
};

class Menue {
public:
    void oeffnen(Automat& a) { fenster_.emplace(a); }
    Anzeigeklasse bewegung();

private:
    std::optional<Menuefenster> fenster_;
};

Anzeigeklasse volume_17();

}  // namespace tirno
