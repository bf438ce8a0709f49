// The sound library. A sound's number is all a host needs to find it in the baked artwork.
#pragma once

#include <cstdlib>
#include <iterator>
#include <string>
#include <string_view>

namespace tirno {

// A sound is known by its name, which is also its files' name. It plays for its ticks and then
// rings out. A sound that comes again and again is baked in several takes, which the hosts play in
// turn, as no two coins ring quite alike.
class Sound {
public:
    constexpr Sound(std::string_view name, int ticks, int takes = 1)
        : name_(name), ticks_(ticks), takes_(takes) {}

    constexpr std::string_view name() const { return name_; }
    constexpr int ticks() const { return ticks_; }
    constexpr int takes() const { return takes_; }
    // Its place in `sound_library`.
    constexpr int index() const;

private:
    std::string_view name_;
    int ticks_;
    int takes_;
};

// However long a sound plays, it has died away this many ticks after; the bake holds every sound
// to it.
inline constexpr int ring_ticks = 16;

// clang-format off
inline constexpr Sound s_bonus_1punkt{"bonus_1punkt", 12};
inline constexpr Sound s_sonderspiele_win_2_euro{"sonderspiele_win_2_euro", 49};
inline constexpr Sound s_win_top_risks_kurz{"win_top_risks_kurz", 25};
inline constexpr Sound s_win_50u_start{"win_50u_start", 313};
inline constexpr Sound s_win_50u_stop{"win_50u_stop", 42};
inline constexpr Sound s_risiko_ultra_auf_50{"risiko_ultra_auf_50", 5};
inline constexpr Sound s_risiko_ultra_auf_50b{"risiko_ultra_auf_50b", 5};
inline constexpr Sound s_aussp_gross_start{"aussp_gross_start", 64};
inline constexpr Sound s_aussp_gross_stop{"aussp_gross_stop", 25};
inline constexpr Sound s_jackpot_eine_stufe_hoeher{"jackpot_eine_stufe_hoeher", 29};
inline constexpr Sound s_jackpot_mitte_win{"jackpot_mitte_win", 42};
inline constexpr Sound s_aussp_orange_start{"aussp_orange_start", 52};
inline constexpr Sound s_aussp_orange_stop{"aussp_orange_stop", 25};
inline constexpr Sound s_win_3_kronen{"win_3_kronen", 71};
inline constexpr Sound s_bonus_aussp_stop{"bonus_aussp_stop", 11};
inline constexpr Sound s_bonus_aussp_start{"bonus_aussp_start", 75};
inline constexpr Sound s_win_sprung{"win_sprung", 14};
inline constexpr Sound s_bonus_sprung{"bonus_sprung", 28};
inline constexpr Sound s_aussp_START_start{"aussp_START_start", 46};
inline constexpr Sound s_aussp_START_stop{"aussp_START_stop", 10};
inline constexpr Sound s_win_warten_ultra_start{"win_warten_ultra_start", 144};
inline constexpr Sound s_win_warten_ultra_stop{"win_warten_ultra_stop", 11};
inline constexpr Sound s_win_sonderspiele_2s{"win_sonderspiele_2s", 63};
inline constexpr Sound s_risiko_20{"risiko_20", 5};
inline constexpr Sound s_risiko_20b{"risiko_20b", 5};
inline constexpr Sound s_risiko_40{"risiko_40", 5};
inline constexpr Sound s_risiko_40b{"risiko_40b", 5};
inline constexpr Sound s_risiko_90{"risiko_90", 5};
inline constexpr Sound s_risiko_90b{"risiko_90b", 5};
inline constexpr Sound s_risiko_190{"risiko_190", 5};
inline constexpr Sound s_risiko_190b{"risiko_190b", 5};
inline constexpr Sound s_risiko_300{"risiko_300", 5};
inline constexpr Sound s_risiko_300b{"risiko_300b", 5};
inline constexpr Sound s_risiko_600{"risiko_600", 5};
inline constexpr Sound s_risiko_600b{"risiko_600b", 5};
inline constexpr Sound s_risiko_1200{"risiko_1200", 5};
inline constexpr Sound s_risiko_1200b{"risiko_1200b", 5};
inline constexpr Sound s_risiko_2500{"risiko_2500", 5};
inline constexpr Sound s_risiko_2500b{"risiko_2500b", 5};
inline constexpr Sound s_risiko_5000{"risiko_5000", 5};
inline constexpr Sound s_risiko_5000b{"risiko_5000b", 5};
inline constexpr Sound s_aussp_klein_start{"aussp_klein_start", 46};
inline constexpr Sound s_aussp_klein_stop{"aussp_klein_stop", 14};
inline constexpr Sound s_snd_coins{"snd_coins", 1, 8};
inline constexpr Sound s_snd_nehmen{"snd_nehmen", 15};
inline constexpr Sound s_snd_verloren{"snd_verloren", 14};
inline constexpr Sound s_walzen_neustart_sonder{"walzen_neustart_sonder", 23};
inline constexpr Sound s_walzen_start{"walzen_start", 56};
inline constexpr Sound s_walzen_stop{"walzen_stop", 4};
inline constexpr Sound s_win{"win", 20};
inline constexpr Sound s_spielpause_warnung{"spielpause_warnung", 20};

// Every sound, in the order of their numbers.
inline constexpr Sound sound_library[] = {
    s_bonus_1punkt, s_sonderspiele_win_2_euro, s_win_top_risks_kurz, s_win_50u_start,
    s_win_50u_stop, s_risiko_ultra_auf_50, s_risiko_ultra_auf_50b, s_aussp_gross_start,
    s_aussp_gross_stop, s_jackpot_eine_stufe_hoeher, s_jackpot_mitte_win, s_aussp_orange_start,
    s_aussp_orange_stop, s_win_3_kronen, s_bonus_aussp_stop, s_bonus_aussp_start, s_win_sprung,
    s_bonus_sprung, s_aussp_START_start, s_aussp_START_stop, s_win_warten_ultra_start,
    s_win_warten_ultra_stop, s_win_sonderspiele_2s, s_risiko_20, s_risiko_20b, s_risiko_40,
    s_risiko_40b, s_risiko_90, s_risiko_90b, s_risiko_190, s_risiko_190b, s_risiko_300,
    s_risiko_300b, s_risiko_600, s_risiko_600b, s_risiko_1200, s_risiko_1200b, s_risiko_2500,
    s_risiko_2500b, s_risiko_5000, s_risiko_5000b, s_aussp_klein_start, s_aussp_klein_stop,
    s_snd_coins, s_snd_nehmen, s_snd_verloren, s_walzen_neustart_sonder, s_walzen_start,
    s_walzen_stop, s_win, s_spielpause_warnung,
};
// clang-format on

// A name that is not there fails the build where the sound is a constant, and ends the program
// where it is not.
constexpr int Sound::index() const {
    for (int i = 0; i < std::ssize(sound_library); ++i) {
        if (sound_library[i].name_ == name_) return i;
    }
    std::abort();
}

static_assert(
    [] {
        for (int i = 0; i < std::ssize(sound_library); ++i) {
            if (sound_library[i].index() != i) return false;
        }
        return true;
    }(),
    "a sound stands twice in the library");

// The tunes that may be heard while coins fall. The bake leaves each of them room for a coin at
// every tick, and the soak test finds any other.
// clang-format off
inline constexpr Sound sounds_under_coins[] = {
    s_snd_nehmen, s_sonderspiele_win_2_euro, s_spielpause_warnung, s_win_warten_ultra_stop,
    s_bonus_aussp_stop, s_bonus_aussp_start, s_jackpot_eine_stufe_hoeher, s_snd_verloren,
    s_walzen_start, s_walzen_stop, s_walzen_neustart_sonder, s_bonus_1punkt, s_risiko_20,
    s_risiko_20b, s_risiko_40, s_risiko_40b, s_risiko_90, s_risiko_90b, s_risiko_190, s_risiko_190b,
    s_risiko_ultra_auf_50, s_risiko_ultra_auf_50b,
};
// clang-format on

// The name of a take's file, without its type: the sound's name, and from the second take on its
// number, as in "snd_coins-2".
inline std::string take_file(Sound sound, int take) {
    const std::string name(sound.name());
    return take == 0 ? name : name + '-' + std::to_string(take + 1);
}

// Every sound's own volume, under the global volume.
inline constexpr double sound_volume = 0.9;

}  // namespace tirno
