// WAV is written by hand, MP3 by LAME.
#include "files.h"

#include <lame/lame.h>

#include <cstdint>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string_view>

namespace tirno::sounds {
namespace {

// On LAME's scale, from 0 (largest) to 9 (smallest).
constexpr float mp3_quality = 5.5;

void put(Bytes& bytes, std::string_view text) {
    for (const char letter : text) bytes.push_back(letter);
}

// Little-endian, as all numbers in a WAV file are.
void put(Bytes& bytes, std::uint32_t number, int width) {
    for (int i = 0; i < width; ++i) bytes.push_back((number >> (8 * i)) & 0xff);
}

int checked(int lame_result) {
    if (lame_result < 0) throw std::runtime_error("the MP3 encoder failed");
    return lame_result;
}

}  // namespace

Bytes as_wav(const Signal& signal) {
    constexpr int sample_bytes = 2;
    const std::size_t data_bytes = signal.size() * sample_bytes;
    Bytes wav;
    put(wav, "RIFF");
    put(wav, 36 + data_bytes, 4);  // all that follows
    put(wav, "WAVEfmt ");
    put(wav, 16, 4);  // the size of the format
    put(wav, 1, 2);   // plain PCM
    put(wav, 1, 2);   // one channel
    put(wav, sample_rate, 4);
    put(wav, sample_rate * sample_bytes, 4);
    put(wav, sample_bytes, 2);
    put(wav, 8 * sample_bytes, 2);
    put(wav, "data");
    put(wav, data_bytes, 4);
    for (const double sample : signal) put(wav, std::lround(sample * INT16_MAX), sample_bytes);
    return wav;
}

Bytes as_mp3(const Signal& signal) {
    const std::unique_ptr<lame_global_flags, decltype(&lame_close)> owner(lame_init(), lame_close);
    lame_t lame = owner.get();
    lame_set_num_channels(lame, 1);
    lame_set_in_samplerate(lame, sample_rate);
    lame_set_out_samplerate(lame, sample_rate);
    lame_set_VBR(lame, vbr_default);
    lame_set_VBR_quality(lame, mp3_quality);
    checked(lame_init_params(lame));

    // This is the worst case that LAME's documentation gives.
    Bytes mp3(signal.size() * 5 / 4 + 7200);
    int size = checked(lame_encode_buffer_ieee_double(lame, signal.data(), signal.data(),
                                                      signal.size(), mp3.data(), mp3.size()));
    size += checked(lame_encode_flush(lame, mp3.data() + size, mp3.size() - size));
    mp3.resize(size);
    // The encoder has left the first frame empty for this.
    if (lame_get_lametag_frame(lame, mp3.data(), mp3.size()) == 0) {
        throw std::runtime_error("the MP3 encoder wrote no gapless header");
    }
    return mp3;
}

void write_file(const std::filesystem::path& path, const Bytes& bytes) {
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    file.close();
    if (!file) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace tirno::sounds
