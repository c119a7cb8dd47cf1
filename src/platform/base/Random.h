#pragma once

#include <cstdint>
#include <iterator>

/// A seeded random source (SplitMix64): the same seed gives the same run everywhere.
class Random {
public:
    explicit Random(std::uint64_t seed) : state(seed) {}

    /// Uniform in [0, 1).
    double next() { return double(bits() >> 11) * 0x1p-53; }
    /// Uniform in 0 … count - 1; 0 when there is no choice.
    int below(int count) { return count > 0 ? int(bits() % std::uint64_t(count)) : 0; }
    /// Uniform in lowest … highest.
    int between(int lowest, int highest) { return lowest + below(highest - lowest + 1); }
    /// One entry of a list that is not empty.
    decltype(auto) pick(const auto& list) { return list[below(int(std::size(list)))]; }

private:
    std::uint64_t bits() {
        std::uint64_t z = state += 0x9e3779b97f4a7c15;
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
        z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
        return z ^ (z >> 31);
    }

    std::uint64_t state;
};
