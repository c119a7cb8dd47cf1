#pragma once

#include <QString>
#include <random>

namespace art {

/// Smooth fractal noise from 0 to 1. Its largest features are about 64 units wide, and it repeats after 512.
float noise(float x, float y);

/// Chance that gives the same picture on every machine.
class Dice {
public:
    explicit Dice(unsigned seed) : engine(seed) {}
    explicit Dice(const QString& seed);

    double between(double low, double high) { return low + (high - low) * (double(engine()) / 4294967296.0); }
    int below(int limit) { return int(engine() % unsigned(limit)); }
    template <class T>
    T oneOf(std::initializer_list<T> choices) {
        return choices.begin()[below(int(choices.size()))];
    }

private:
    std::mt19937 engine;
};

} // namespace art
