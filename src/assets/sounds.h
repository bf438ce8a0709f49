// The sound library. A sound's number is all a host needs to find it in the baked artwork.
#pragma once

#include <string>
#include <string_view>

#include "assets/symbols.h"

namespace tirno {

// A sound that comes again and again is baked in several takes, which the hosts play in turn, as no
// two coins ring quite alike.
struct SoundEntry {
    std::string_view name;
    int takes = 1;
};

// The name of a take's file, without its type: the sound's name, and from the second take on its
// number, as in "snd_coins-2".
inline std::string take_file(const SoundEntry& sound, int take) {
    const std::string name(sound.name);
    return take == 0 ? name : name + '-' + std::to_string(take + 1);
}

// clang-format off
inline constexpr SoundEntry sound_library[] = {
    {"bonus_1punkt"}, {"sonderspiele_win_2_euro"}, {"win_top_risks_kurz"}, {"win_50u_start"},
    {"win_50u_stop"}, {"risiko_ultra_auf_50"}, {"risiko_ultra_auf_50b"}, {"aussp_gross_start"},
    {"aussp_gross_stop"}, {"jackpot_eine_stufe_hoeher"}, {"jackpot_mitte_win"},
    {"aussp_orange_start"}, {"aussp_orange_stop"}, {"win_3_kronen"}, {"bonus_aussp_stop"},
    {"bonus_aussp_start"}, {"win_sprung"}, {"bonus_sprung"}, {"aussp_START_start"},
    {"aussp_START_stop"}, {"win_warten_ultra_start"}, {"win_warten_ultra_stop"},
    {"win_sonderspiele_2s"}, {"risiko_20"}, {"risiko_20b"}, {"risiko_40"}, {"risiko_40b"},
    {"risiko_90"}, {"risiko_90b"}, {"risiko_190"}, {"risiko_190b"}, {"risiko_300"}, {"risiko_300b"},
    {"risiko_600"}, {"risiko_600b"}, {"risiko_1200"}, {"risiko_1200b"}, {"risiko_2500"},
    {"risiko_2500b"}, {"risiko_5000"}, {"risiko_5000b"}, {"aussp_klein_start"},
    {"aussp_klein_stop"}, {"snd_coins", 8}, {"snd_nehmen"}, {"snd_verloren"},
    {"walzen_neustart_sonder"}, {"walzen_start"}, {"walzen_stop"}, {"win"}, {"spielpause_warnung"},
};
// clang-format on

// Every sound's own volume, under the global volume.
inline constexpr double sound_volume = 0.9;

class Sound {
public:
    constexpr explicit Sound(std::string_view name) : index_(index_of(sound_library, name)) {}

    constexpr int index() const { return index_; }
    constexpr std::string_view name() const { return sound_library[index_].name; }

private:
    int index_;
};

inline constexpr Sound s_bonus_1punkt{"bonus_1punkt"};
inline constexpr Sound s_sonderspiele_win_2_euro{"sonderspiele_win_2_euro"};
inline constexpr Sound s_win_top_risks_kurz{"win_top_risks_kurz"};
inline constexpr Sound s_win_50u_start{"win_50u_start"};
inline constexpr Sound s_win_50u_stop{"win_50u_stop"};
inline constexpr Sound s_risiko_ultra_auf_50{"risiko_ultra_auf_50"};
inline constexpr Sound s_risiko_ultra_auf_50b{"risiko_ultra_auf_50b"};
inline constexpr Sound s_aussp_gross_start{"aussp_gross_start"};
inline constexpr Sound s_aussp_gross_stop{"aussp_gross_stop"};
inline constexpr Sound s_jackpot_eine_stufe_hoeher{"jackpot_eine_stufe_hoeher"};
inline constexpr Sound s_jackpot_mitte_win{"jackpot_mitte_win"};
inline constexpr Sound s_aussp_orange_start{"aussp_orange_start"};
inline constexpr Sound s_aussp_orange_stop{"aussp_orange_stop"};
inline constexpr Sound s_win_3_kronen{"win_3_kronen"};
inline constexpr Sound s_bonus_aussp_stop{"bonus_aussp_stop"};
inline constexpr Sound s_bonus_aussp_start{"bonus_aussp_start"};
inline constexpr Sound s_win_sprung{"win_sprung"};
inline constexpr Sound s_bonus_sprung{"bonus_sprung"};
inline constexpr Sound s_aussp_START_start{"aussp_START_start"};
inline constexpr Sound s_aussp_START_stop{"aussp_START_stop"};
inline constexpr Sound s_win_warten_ultra_start{"win_warten_ultra_start"};
inline constexpr Sound s_win_warten_ultra_stop{"win_warten_ultra_stop"};
inline constexpr Sound s_win_sonderspiele_2s{"win_sonderspiele_2s"};
inline constexpr Sound s_risiko_20{"risiko_20"};
inline constexpr Sound s_risiko_20b{"risiko_20b"};
inline constexpr Sound s_risiko_40{"risiko_40"};
inline constexpr Sound s_risiko_40b{"risiko_40b"};
inline constexpr Sound s_risiko_90{"risiko_90"};
inline constexpr Sound s_risiko_90b{"risiko_90b"};
inline constexpr Sound s_risiko_190{"risiko_190"};
inline constexpr Sound s_risiko_190b{"risiko_190b"};
inline constexpr Sound s_risiko_300{"risiko_300"};
inline constexpr Sound s_risiko_300b{"risiko_300b"};
inline constexpr Sound s_risiko_600{"risiko_600"};
inline constexpr Sound s_risiko_600b{"risiko_600b"};
inline constexpr Sound s_risiko_1200{"risiko_1200"};
inline constexpr Sound s_risiko_1200b{"risiko_1200b"};
inline constexpr Sound s_risiko_2500{"risiko_2500"};
inline constexpr Sound s_risiko_2500b{"risiko_2500b"};
inline constexpr Sound s_risiko_5000{"risiko_5000"};
inline constexpr Sound s_risiko_5000b{"risiko_5000b"};
inline constexpr Sound s_aussp_klein_start{"aussp_klein_start"};
inline constexpr Sound s_aussp_klein_stop{"aussp_klein_stop"};
inline constexpr Sound s_snd_coins{"snd_coins"};
inline constexpr Sound s_snd_nehmen{"snd_nehmen"};
inline constexpr Sound s_snd_verloren{"snd_verloren"};
inline constexpr Sound s_walzen_neustart_sonder{"walzen_neustart_sonder"};
inline constexpr Sound s_walzen_start{"walzen_start"};
inline constexpr Sound s_walzen_stop{"walzen_stop"};
inline constexpr Sound s_win{"win"};
inline constexpr Sound s_spielpause_warnung{"spielpause_warnung"};

}  // namespace tirno
