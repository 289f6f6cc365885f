#include "material_colours.h"

#include <cmath>

namespace {

// Hues away from red (0 and 1), which selected faces use.
constexpr double kFirstHue = 0.1;
constexpr double kHueSpan = 0.8;
constexpr double kGoldenRatio = 0.6180339887498949;
constexpr double kValues[] = {0.95, 0.7, 0.5};

MaterialColour fromHsv(double hue, double saturation, double value)
{
    const double h = hue * 6.0;
    const double sector = std::floor(h);
    const double f = h - sector;
    const auto p = static_cast<float>(value * (1.0 - saturation));
    const auto q = static_cast<float>(value * (1.0 - saturation * f));
    const auto t = static_cast<float>(value * (1.0 - saturation * (1.0 - f)));
    const auto v = static_cast<float>(value);
    switch (static_cast<int>(sector) % 6) {
    case 0: return {v, t, p};
    case 1: return {q, v, p};
    case 2: return {p, v, t};
    case 3: return {p, q, v};
    case 4: return {t, p, v};
    default: return {v, p, q};
    }
}

} // namespace

MaterialColour materialColour(int material)
{
    const int m = material & 0xFF;
    // Stepping the hue by the golden ratio spreads any run of numbers round the circle.
    const double spread = std::fmod(m * kGoldenRatio, 1.0);
    return fromHsv(kFirstHue + kHueSpan * spread, 0.75, kValues[m % 3]);
}
