// The two forms in which a sound is handed to the hosts, both mono at the full sample rate.
#pragma once

#include <filesystem>
#include <vector>

#include "dsp.h"

namespace tirno::sounds {

using Bytes = std::vector<unsigned char>;

Bytes as_wav(const Signal& signal);

// The first frame tells a decoder the encoder's delay and padding, so that the sound starts on
// its tick.
Bytes as_mp3(const Signal& signal);

void write_file(const std::filesystem::path& path, const Bytes& bytes);

}  // namespace tirno::sounds
