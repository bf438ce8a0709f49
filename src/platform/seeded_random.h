// The random port for any host that can find a seed.
#pragma once

#include <cstdint>
#include <random>

#include "platform/ports.h"

namespace tirno {

class SeededRandom : public Random {
public:
    explicit SeededRandom(std::uint64_t seed) : engine_(seed) {}

    // The standard distributions differ between compilers; the engine's top 53 bits do not.
    double next() override { return static_cast<double>(engine_() >> 11) * 0x1p-53; }

private:
    std::mt19937_64 engine_;
};

}  // namespace tirno
