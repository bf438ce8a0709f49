// The sound library. A sound's number is all a host needs to find it in the baked artwork.
#pragma once

#include <array>
#include <cstddef>
#include <cstdlib>
#include <string>
#include <string_view>

namespace tirno {

// A sound is known by its name, which is also its files' name. It plays for its ticks and then
// rings out. A sound that comes again and again is baked in several takes, which the hosts play in
// turn, as no two coins ring quite alike. Only the library makes sounds, so every sound has its
// number there.
class Sound {
public:
    constexpr std::string_view name() const { return name_; }
    constexpr int ticks() const { return ticks_; }
    constexpr int takes() const { return takes_; }
    // Its place in `sound_library`.
    constexpr int index() const { return index_; }

    struct Entry {
        std::string_view name;
        int ticks;
        int takes = 1;
    };

    // The sounds of the entries, numbered in their order.
    template <std::size_t count>
    static consteval std::array<Sound, count> numbered(const Entry (&entries)[count]) {
        std::array<Sound, count> sounds{};
        for (std::size_t i = 0; i < count; ++i) {
            sounds[i] = Sound(entries[i], static_cast<int>(i));
        }
        return sounds;
    }

private:
    constexpr Sound() = default;
    constexpr Sound(Entry entry, int index)
        : name_(entry.name), ticks_(entry.ticks), takes_(entry.takes), index_(index) {}

    std::string_view name_;
    int ticks_ = 0;
    int takes_ = 0;
    int index_ = 0;
};

// However long a sound plays, it has died away this many ticks after; the bake holds every sound
// to it.
inline constexpr int ring_ticks = 16;

// Every sound, in the order of their numbers.
// clang-format off
inline constexpr std::array sound_library = Sound::numbered({
    {"bonus_1punkt", 12},
    {"sonderspiele_win_2_euro", 49},
    {"win_top_risks_kurz", 25},
    {"win_50u_start", 313},
    {"win_50u_stop", 42},
    {"risiko_ultra_auf_50", 5},
    {"risiko_ultra_auf_50b", 5},
    {"aussp_gross_start", 64},
    {"aussp_gross_stop", 25},
    {"jackpot_eine_stufe_hoeher", 29},
    {"jackpot_mitte_win", 42},
    {"aussp_orange_start", 52},
    {"aussp_orange_stop", 25},
    {"win_3_kronen", 71},
    {"bonus_aussp_stop", 11},
    {"bonus_aussp_start", 75},
    {"win_sprung", 14},
    {"bonus_sprung", 28},
    {"aussp_START_start", 46},
    {"aussp_START_stop", 10},
    {"win_warten_ultra_start", 144},
    {"win_warten_ultra_stop", 11},
    {"win_sonderspiele_2s", 63},
    {"risiko_20", 5},
    {"risiko_20b", 5},
    {"risiko_40", 5},
    {"risiko_40b", 5},
    {"risiko_90", 5},
    {"risiko_90b", 5},
    {"risiko_190", 5},
    {"risiko_190b", 5},
    {"risiko_300", 5},
    {"risiko_300b", 5},
    {"risiko_600", 5},
    {"risiko_600b", 5},
    {"risiko_1200", 5},
    {"risiko_1200b", 5},
    {"risiko_2500", 5},
    {"risiko_2500b", 5},
    {"risiko_5000", 5},
    {"risiko_5000b", 5},
    {"aussp_klein_start", 46},
    {"aussp_klein_stop", 14},
    {"snd_coins", 1, 8},
    {"snd_nehmen", 15},
    {"snd_verloren", 14},
    {"walzen_neustart_sonder", 23},
    {"walzen_start", 56},
    {"walzen_stop", 4},
    {"win", 20},
    {"spielpause_warnung", 20},
});
// clang-format on

// Where the sound of that name first stands in the library, or the library's size.
constexpr std::size_t library_place(std::string_view name) {
    std::size_t place = 0;
    while (place < sound_library.size() && sound_library[place].name() != name) ++place;
    return place;
}

static_assert(
    [] {
        for (std::size_t i = 0; i < sound_library.size(); ++i) {
            if (library_place(sound_library[i].name()) != i) return false;
        }
        return true;
    }(),
    "a sound stands twice in the library");

// A name that the library lacks, misspelt or left out of it, fails the build.
consteval Sound library_sound(std::string_view name) {
    if (library_place(name) == sound_library.size()) std::abort();
    return sound_library[library_place(name)];
}

// clang-format off
inline constexpr Sound s_bonus_1punkt = library_sound("bonus_1punkt");
inline constexpr Sound s_sonderspiele_win_2_euro = library_sound("sonderspiele_win_2_euro");
inline constexpr Sound s_win_top_risks_kurz = library_sound("win_top_risks_kurz");
inline constexpr Sound s_win_50u_start = library_sound("win_50u_start");
inline constexpr Sound s_win_50u_stop = library_sound("win_50u_stop");
inline constexpr Sound s_risiko_ultra_auf_50 = library_sound("risiko_ultra_auf_50");
inline constexpr Sound s_risiko_ultra_auf_50b = library_sound("risiko_ultra_auf_50b");
inline constexpr Sound s_aussp_gross_start = library_sound("aussp_gross_start");
inline constexpr Sound s_aussp_gross_stop = library_sound("aussp_gross_stop");
inline constexpr Sound s_jackpot_eine_stufe_hoeher = library_sound("jackpot_eine_stufe_hoeher");
inline constexpr Sound s_jackpot_mitte_win = library_sound("jackpot_mitte_win");
inline constexpr Sound s_aussp_orange_start = library_sound("aussp_orange_start");
inline constexpr Sound s_aussp_orange_stop = library_sound("aussp_orange_stop");
inline constexpr Sound s_win_3_kronen = library_sound("win_3_kronen");
inline constexpr Sound s_bonus_aussp_stop = library_sound("bonus_aussp_stop");
inline constexpr Sound s_bonus_aussp_start = library_sound("bonus_aussp_start");
inline constexpr Sound s_win_sprung = library_sound("win_sprung");
inline constexpr Sound s_bonus_sprung = library_sound("bonus_sprung");
inline constexpr Sound s_aussp_START_start = library_sound("aussp_START_start");
inline constexpr Sound s_aussp_START_stop = library_sound("aussp_START_stop");
inline constexpr Sound s_win_warten_ultra_start = library_sound("win_warten_ultra_start");
inline constexpr Sound s_win_warten_ultra_stop = library_sound("win_warten_ultra_stop");
inline constexpr Sound s_win_sonderspiele_2s = library_sound("win_sonderspiele_2s");
inline constexpr Sound s_risiko_20 = library_sound("risiko_20");
inline constexpr Sound s_risiko_20b = library_sound("risiko_20b");
inline constexpr Sound s_risiko_40 = library_sound("risiko_40");
inline constexpr Sound s_risiko_40b = library_sound("risiko_40b");
inline constexpr Sound s_risiko_90 = library_sound("risiko_90");
inline constexpr Sound s_risiko_90b = library_sound("risiko_90b");
inline constexpr Sound s_risiko_190 = library_sound("risiko_190");
inline constexpr Sound s_risiko_190b = library_sound("risiko_190b");
inline constexpr Sound s_risiko_300 = library_sound("risiko_300");
inline constexpr Sound s_risiko_300b = library_sound("risiko_300b");
inline constexpr Sound s_risiko_600 = library_sound("risiko_600");
inline constexpr Sound s_risiko_600b = library_sound("risiko_600b");
inline constexpr Sound s_risiko_1200 = library_sound("risiko_1200");
inline constexpr Sound s_risiko_1200b = library_sound("risiko_1200b");
inline constexpr Sound s_risiko_2500 = library_sound("risiko_2500");
inline constexpr Sound s_risiko_2500b = library_sound("risiko_2500b");
inline constexpr Sound s_risiko_5000 = library_sound("risiko_5000");
inline constexpr Sound s_risiko_5000b = library_sound("risiko_5000b");
inline constexpr Sound s_aussp_klein_start = library_sound("aussp_klein_start");
inline constexpr Sound s_aussp_klein_stop = library_sound("aussp_klein_stop");
inline constexpr Sound s_snd_coins = library_sound("snd_coins");
inline constexpr Sound s_snd_nehmen = library_sound("snd_nehmen");
inline constexpr Sound s_snd_verloren = library_sound("snd_verloren");
inline constexpr Sound s_walzen_neustart_sonder = library_sound("walzen_neustart_sonder");
inline constexpr Sound s_walzen_start = library_sound("walzen_start");
inline constexpr Sound s_walzen_stop = library_sound("walzen_stop");
inline constexpr Sound s_win = library_sound("win");
inline constexpr Sound s_spielpause_warnung = library_sound("spielpause_warnung");
// clang-format on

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

// The sounds that the first games play, about in the order in which they are first heard: the
// reels, a win, its coins and its risk on the first rungs, and the bonus bars' first points. A host
// that brings the sounds over a slow link asks for these before the others, but for the longest
// sound, which comes second: its bytes fill the link whenever the short ones wait for their
// replies.
// clang-format off
inline constexpr Sound sounds_first_heard[] = {
    s_walzen_start, s_win_50u_start, s_walzen_stop, s_win, s_bonus_1punkt, s_aussp_klein_start,
    s_aussp_klein_stop, s_snd_nehmen, s_snd_coins, s_bonus_sprung, s_risiko_20, s_risiko_20b,
    s_risiko_40, s_risiko_40b, s_risiko_90, s_risiko_90b, s_risiko_190, s_risiko_190b, s_win_sprung,
    s_bonus_aussp_start, s_bonus_aussp_stop,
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
