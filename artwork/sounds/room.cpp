// The room is a feedback delay network: eight paths between the walls, each feeding all the others.
#include "room.h"

namespace tirno::sounds {
namespace {

// In samples. They are primes, so that no two echoes keep falling together.
constexpr int path_lengths[] = {523, 691, 859, 1061, 1277, 1499, 1783, 2063};

// The time in which an echo dies away by 60 dB.
constexpr double reverberation_time = 0.55;

class Path {
public:
    explicit Path(int length)
        : line_(length), loss_(gain(-60.0 * length / sample_rate / reverberation_time)) {}

    double arriving() const { return line_[position_]; }

    void send(double sample) {
        line_[position_] = loss_ * wall_.low_pass(sample);
        position_ = (position_ + 1) % line_.size();
    }

private:
    Signal line_;
    double loss_;
    Filter wall_{5000, 0.5};
    std::size_t position_ = 0;
};

}  // namespace

Signal reverberation(const Signal& signal) {
    std::vector<Path> paths(std::begin(path_lengths), std::end(path_lengths));
    Filter keep_bass_dry(250);
    Signal echoes;
    for (const double sample : signal) {
        double mean = 0;
        for (const Path& path : paths) mean += path.arriving() / paths.size();
        // Taking twice the mean from every path mixes them all and keeps their energy.
        double input = keep_bass_dry.high_pass(sample);
        for (Path& path : paths) {
            path.send(input + path.arriving() - 2 * mean);
            input = -input;
        }
        echoes.push_back(mean);
    }
    return echoes;
}

}  // namespace tirno::sounds
