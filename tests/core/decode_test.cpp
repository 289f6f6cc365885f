/*
 * Checks the two vertex encodings against hand-written words, and the rule that tells them apart.
 * The packed form keeps a vertex in one 32-bit word, the other in two words of 16-bit fields. Both
 * tables are decoded and encoded again, so a row has to hold in both directions. Values off the
 * grid or out of range are tried separately, because they do not come back unchanged.
 */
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
    // X is the low 11 bits, negated, in steps of 1/8; Y the next 11 in the same steps; Z the top
    // 10 in steps of 1/4. 0xFD8280A0 holds 160, 80 and -10, which gives (-20, 10, -2.5). Such
    // values are exact in a float, so plain equality will do.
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
    // 1.06 is 8.48 steps and rounds to 8, -0.9 is -7.2 steps and rounds to -7, and 1000 stops at
    // Z's largest raw value, 511.
    const Vec3f p = decodePackedVertex(encodePackedVertex({1.06f, -0.9f, 1000.0f}));
    EXPECT_EQ(p.x, 1.0f);
    EXPECT_EQ(p.y, -0.875f);
    EXPECT_EQ(p.z, 127.75f);
}

// 16-bit vertices: X | Y << 16, then Z | pad << 16; the pad is never read.
struct Int16Case {
    std::uint32_t xy, zPad;
    float x, y, z;
};

// The step is 1/256 and X is negated here too: a raw X of 14 gives -14 / 256 = -0.0546875.
const Int16Case kInt16Cases[] = {
    {0x80008000u, 0xBEEF8000u, 128.0f, -128.0f, -128.0f},
    {0xFFFFFFFFu, 0x0000FFFFu, 0.00390625f, -0.00390625f, -0.00390625f},
    {0x00000000u, 0xFFFF0000u, 0.0f, 0.0f, 0.0f},
    {0x00010001u, 0x00000001u, -0.00390625f, 0.00390625f, 0.00390625f},
    {0x7FFF7FFFu, 0x12347FFFu, -127.99609375f, 127.99609375f, 127.99609375f},
    {0x0006000Eu, 0x0000FFE0u, -0.0546875f, 0.0234375f, -0.125f}, // 14, 6, -32
};

TEST(Int16Vertex, DecodesBoundaryValuesAndIgnoresThePad)
{
    for (const Int16Case& c : kInt16Cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.xy << " " << c.zPad);
        const Vec3f p = decodeInt16Vertex(c.xy, c.zPad);
        EXPECT_EQ(p.x, c.x);
        EXPECT_EQ(p.y, c.y);
        EXPECT_EQ(p.z, c.z);
        const Int16VertexWords words = encodeInt16Vertex(p);
        EXPECT_EQ(words.xy, c.xy);
        // The encoder writes a zero pad, so only the low half can match the row.
        EXPECT_EQ(words.zPad, c.zPad & 0xFFFF);
    }
    const Vec3f clamped = decodeInt16Vertex(encodeInt16Vertex({200.0f, 1000.0f, 0.001f}).xy, 0);
    // Because X is negated, its positive limit is the raw value -32768, a full 128; Y stops one
    // step short of that at 32767.
    EXPECT_EQ(clamped.x, 128.0f);
    EXPECT_EQ(clamped.y, 127.99609375f);
}

TEST(AnimLayout, SixteenBitOnlyWhenTheFieldIsEightBytesPerVertexAndThePadsAreClear)
{
    struct Case {
        std::uint16_t vertexCount;
        std::uint16_t field;
        bool padsClear;
        AnimLayout layout;
    };
    // 8191 vertices is the most whose size, 65528, fits the field. For 8192 or 16384 the product
    // cut to 16 bits would be 0 and would wrongly match a field of 0.
    const Case cases[] = {
        {16, 128, true, AnimLayout::Int16},
        {8191, 65528, true, AnimLayout::Int16},
        {16, 128, false, AnimLayout::Packed}, // packed frames padded to 8 bytes a vertex
        {16, 64, true, AnimLayout::Packed},
        {16, 129, true, AnimLayout::Packed},
        {16, 0, true, AnimLayout::Packed},
        {0, 0, true, AnimLayout::Packed},    // 8 x 0, but there are no vertices
        {8192, 0, true, AnimLayout::Packed}, // 8 x 8192 does not fit the field
        {16384, 0, true, AnimLayout::Packed},
    };
    for (const Case& c : cases)
        EXPECT_EQ(animLayoutOf(c.vertexCount, c.field, c.padsClear), c.layout)
            << c.vertexCount << " vertices, field " << c.field << (c.padsClear ? "" : ", pads set");
}

} // namespace
