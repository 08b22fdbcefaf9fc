// A small deterministic random source for synthetic recordings: xorshift64* for the bits and
// Box-Muller for normal deviates. It is written out here (not taken from <random>'s
// distributions) so that a seed gives the same numbers with every compiler and library.
#pragma once

#include <cmath>
#include <cstdint>
#include <numbers>

namespace zelt::samplegen {

class Random {
  public:
    explicit Random(uint64_t seed) : state_(Scramble(seed)) {}

    uint64_t NextBits() {
        state_ ^= state_ >> 12;
        state_ ^= state_ << 25;
        state_ ^= state_ >> 27;
        return state_ * 0x2545F4914F6CDD1DULL;
    }

    // Uniform in (0, 1): never 0, so its logarithm is finite.
    double Uniform() {
        constexpr double scale = 1.0 / 9007199254740992.0;  // 2^-53
        return (static_cast<double>(NextBits() >> 11) + 0.5) * scale;
    }

    // Standard normal deviate; Box-Muller yields two, the second is kept for the next call.
    double Normal() {
        if (hasSpare_) {
            hasSpare_ = false;
            return spare_;
        }
        double radius = std::sqrt(-2.0 * std::log(Uniform()));
        double angle = 2.0 * std::numbers::pi * Uniform();
        spare_ = radius * std::sin(angle);
        hasSpare_ = true;
        return radius * std::cos(angle);
    }

  private:
    // splitmix64 finaliser: spreads small seeds over the state and never leaves it zero.
    static uint64_t Scramble(uint64_t seed) {
        uint64_t z = seed + 0x9E3779B97F4A7C15ULL;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        z ^= z >> 31;
        return z != 0 ? z : 0x9E3779B97F4A7C15ULL;
    }

    uint64_t state_;
    double spare_ = 0.0;
    bool hasSpare_ = false;
};

}  // namespace zelt::samplegen
