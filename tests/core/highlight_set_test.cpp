/*
 * Checks that a highlight set keeps each face index once, ignores -1, answers lookups far past its
 * largest member and starts afresh after clear.
 */
#include "highlight_set.h"

#include <gtest/gtest.h>

namespace {

TEST(HighlightSet, AddsEachFaceOnceAndClearsAll)
{
    HighlightSet set;
    EXPECT_FALSE(set.contains(0));
    for (std::int32_t face : {2, 5, 5, 700, 2, -1})
        set.add(face);
    EXPECT_EQ(set.faces(), (std::vector<std::int32_t>{2, 5, 700}));
    for (std::size_t face : {2u, 5u, 700u})
        EXPECT_TRUE(set.contains(face)) << face;
    for (std::size_t face : {0u, 3u, 699u, 701u, 100000u})
        EXPECT_FALSE(set.contains(face)) << face;

    set.clear();
    EXPECT_TRUE(set.empty());
    for (std::size_t face : {2u, 5u, 700u})
        EXPECT_FALSE(set.contains(face)) << face;

    // Fails if clear empties the list but leaves 5 marked as already present.
    set.add(5);
    EXPECT_EQ(set.faces(), std::vector<std::int32_t>{5});
    EXPECT_TRUE(set.contains(5));
}

} // namespace
