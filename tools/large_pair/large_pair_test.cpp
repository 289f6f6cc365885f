/*
 * Checks that the built models repeat for a seed, reach the format's size limits and keep their
 * face corners within the vertex count. Sizes are compared on the file bytes as well as on the
 * header fields.
 */
#include "large_pair.h"

#include <gtest/gtest.h>

namespace {

TEST(LargePair, IsDeterministicPerSeed)
{
    const LargePairSize size = {1000, 300, 5};
    const SampleModel first = buildLargePair(size, 7);
    const SampleModel again = buildLargePair(size, 7);
    const SampleModel other = buildLargePair(size, 8);
    EXPECT_EQ(dataFileBytes(first), dataFileBytes(again));
    EXPECT_EQ(animFileBytes(first), animFileBytes(again));
    // Only the data file is compared, because the seed does not reach the vertex positions in the
    // animation file.
    EXPECT_NE(dataFileBytes(first), dataFileBytes(other));
}

TEST(LargePair, LargestPairHasTheFormatsLimitsAndValidIndices)
{
    const SampleModel model = buildLargePair(kLargestPair, 1);
    EXPECT_EQ(dataFileBytes(model).size(), 48u + 16u * 65535u);
    EXPECT_EQ(animFileBytes(model).size(), 4u + 4u * 200u * 16383u);
    EXPECT_EQ(model.header.faceCount(), 65535);
    EXPECT_EQ(model.header.vertexCount(), 16383);
    EXPECT_EQ(model.animHeader.frameCount(), 200);
    EXPECT_EQ(model.animHeader.frameSizeField(), 4 * 16383);
    for (const MeshTriangle& t : model.triangles) {
        ASSERT_LT(t.vertexA(), 16383);
        ASSERT_LT(t.vertexB(), 16383);
        ASSERT_LT(t.vertexC(), 16383);
    }
}

TEST(LargePair, LargestInt16PairFillsTheFrameSizeField)
{
    const SampleModel model = buildLargePair(kLargestInt16Pair, 1, AnimLayout::Int16);
    EXPECT_EQ(animFileBytes(model).size(), 4u + 8u * 200u * 8191u);
    // This is 65,528; one more vertex would make 65,536, which wraps to 0 in 16 bits.
    EXPECT_EQ(model.animHeader.frameSizeField(), 8 * 8191);
    // The layout must be recognised again from the vertex count and the frame size.
    EXPECT_EQ(animLayoutOf(model.header.vertexCount(), model.animHeader.frameSizeField(), true), AnimLayout::Int16);
}

} // namespace
