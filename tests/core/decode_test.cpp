#include "anim_format.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

struct DecodeCase {
    std::uint32_t word;
    float x, y, z;
};

// The fields are two's complement: raw 1024 (X, Y) and 512 (Z) are the most
// negative values.
const DecodeCase kDecodeCases[] = {
    {0x803FF801u, -0.125f, -0.125f, -128.0f},
    {0x80600C00u, 128.0f, -127.875f, -127.75f},
    {0xFD8280A0u, -20.0f, 10.0f, -2.5f},
    {0x7FE003FFu, -127.875f, -128.0f, 127.75f},
    {0x00000000u, 0.0f, 0.0f, 0.0f},
    {0x000003FFu, -127.875f, 0.0f, 0.0f},  // X +1023
    {0x00000400u, 128.0f, 0.0f, 0.0f},     // X -1024
    {0x001FF800u, 0.0f, 127.875f, 0.0f},   // Y +1023
    {0x00200000u, 0.0f, -128.0f, 0.0f},    // Y -1024
    {0x7FC00000u, 0.0f, 0.0f, 127.75f},    // Z +511
    {0x80000000u, 0.0f, 0.0f, -128.0f},    // Z -512
    {0xFFFFFFFFu, 0.125f, -0.125f, -0.25f}, // all -1
};

TEST(PackedVertex, DecodesWorkedExamplesAndSignBoundaries)
{
    for (const DecodeCase& c : kDecodeCases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.word);
        const Vec3f p = decodePackedVertex(c.word);
        EXPECT_EQ(p.x, c.x);
        EXPECT_EQ(p.y, c.y);
        EXPECT_EQ(p.z, c.z);
    }
}

TEST(PackedVertex, EncodeIsTheInverseOfDecode)
{
    for (const DecodeCase& c : kDecodeCases)
        EXPECT_EQ(encodePackedVertex(decodePackedVertex(c.word)), c.word) << std::hex << c.word;
}

TEST(PackedVertex, EncodeRoundsToTheGridAndClampsToTheRange)
{
    const Vec3f p = decodePackedVertex(encodePackedVertex({1.06f, -0.9f, 1000.0f}));
    EXPECT_EQ(p.x, 1.0f);
    EXPECT_EQ(p.y, -0.875f);
    EXPECT_EQ(p.z, 127.75f);
}

} // namespace
