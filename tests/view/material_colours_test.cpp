/*
 * Runs through material numbers 0 to 255, holding each colour against all earlier ones, its
 * predecessor and the selected red.
 */
#include "material_colours.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

namespace {

// The largest gap in a single channel: {0.5, 0.1, 0.1} is 0.3 from the selected red.
float distance(const MaterialColour& a, const MaterialColour& b)
{
    return std::max({std::abs(a[0] - b[0]), std::abs(a[1] - b[1]), std::abs(a[2] - b[2])});
}

TEST(MaterialColours, EveryNumberItsOwnColourNeighboursFarApartNoneLikeSelectedRed)
{
    const MaterialColour selectedRed{0.8f, 0.1f, 0.1f};
    // Keyed by rounded channels, so colours that differ as floats but round to the same values
    // count as a repeat.
    std::set<std::array<long, 3>> seen;
    for (int m = 0; m < 256; ++m) {
        const MaterialColour c = materialColour(m);
        // As 8-bit colours in the picture.
        EXPECT_TRUE(seen.insert({std::lround(c[0] * 255), std::lround(c[1] * 255), std::lround(c[2] * 255)}).second)
            << m;
        EXPECT_GT(distance(c, selectedRed), 0.2f) << m;
        if (m > 0) {
            EXPECT_GT(distance(c, materialColour(m - 1)), 0.25f) << m;
        }
    }
    EXPECT_EQ(materialColour(256), materialColour(0)) << "one byte";
}

} // namespace
