/*
 * Supplies repeatable chance. The noise field is built once from a fixed seed, by adding ever
 * finer and weaker grids, and later calls only interpolate in it. Dice seeded with text hash it to
 * a number first.
 */
#include "kit/Noise.h"

#include <cmath>
#include <vector>

namespace art {
namespace {

// A power of two, because `bilinear` wraps with a mask: column -1 & 511 is 511.
constexpr int period = 512;

float bilinear(const std::vector<float>& grid, int side, int x, int y, float u, float v) {
    const auto at = [&](int column, int row) { return grid[(row & (side - 1)) * side + (column & (side - 1))]; };
    const float top = at(x, y) + (at(x + 1, y) - at(x, y)) * u;
    const float bottom = at(x, y + 1) + (at(x + 1, y + 1) - at(x, y + 1)) * u;
    return top + (bottom - top) * v;
}

std::vector<float> makeField() {
    std::vector<float> field(period * period, .5f);
    Dice dice(7);
    float weight = .6f;
    for (int cell = 64; cell >= 2; cell /= 2, weight *= .52f) {
        const int side = period / cell;
        std::vector<float> knots(side * side);
        for (float& knot : knots)
            knot = float(dice.between(-.5, .5));
        // Flattens the slope at the knots, which hides the grid: a quarter of the way gives .156.
        const auto eased = [&](int position) {
            const float t = float(position % cell) / float(cell);
            return t * t * (3 - 2 * t);
        };
        for (int y = 0; y < period; ++y)
            for (int x = 0; x < period; ++x)
                field[y * period + x] += weight * bilinear(knots, side, x / cell, y / cell, eased(x), eased(y));
    }
    return field;
}

} // namespace

float noise(float x, float y) {
    static const std::vector<float> field = makeField();
    // `floor` keeps the fraction positive below zero: -0.25 becomes cell -1 and fraction .75.
    const float left = std::floor(x), top = std::floor(y);
    return bilinear(field, period, int(left), int(top), x - left, y - top);
}

Dice::Dice(const QString& seed) {
    unsigned hash = 2166136261u;
    for (QChar letter : seed)
        hash = (hash ^ letter.unicode()) * 16777619u;
    engine.seed(hash);
}

} // namespace art
