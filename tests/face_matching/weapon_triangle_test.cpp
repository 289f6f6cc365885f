/*
 * Checks that addWeaponTriangle appends one face and its three vertices to a mesh, writing them
 * into each animation frame in the target's own layout. Header and triangle list are changed in
 * place, while the new animation file comes back in the output. Marker bytes in headers, records,
 * padding and tail show whether anything else was disturbed. The refusal tests rely on a failed
 * call leaving all of these as they were.
 */
#include "weapon_triangle.h"

#include <gtest/gtest.h>

namespace {

std::vector<std::uint8_t> u32s(std::initializer_list<std::uint32_t> words)
{
    std::vector<std::uint8_t> bytes;
    for (std::uint32_t w : words)
        for (int i = 0; i < 4; ++i)
            bytes.push_back(static_cast<std::uint8_t>(w >> (8 * i)));
    return bytes;
}

std::vector<std::uint8_t> concat(std::initializer_list<std::vector<std::uint8_t>> parts)
{
    std::vector<std::uint8_t> all;
    for (const auto& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

MeshDataHeader dataHeader(std::uint16_t faces, std::uint16_t vertices)
{
    MeshDataHeader header;
    // The pattern goes in first and the two counts over it, so a stray write to another header
    // byte shows up in a comparison.
    for (std::size_t i = 0; i < header.bytes.size(); ++i)
        header.bytes[i] = static_cast<std::uint8_t>(0xA0 + i);
    writeU16LE(&header.bytes[0], faces);
    writeU16LE(&header.bytes[2], vertices);
    return header;
}

// A reference in the 16-bit layout: four vertices, the weapon triangle on 1, 2, 3.
struct Reference {
    std::vector<Frame> frames;
    MeshTriangle weapon;

    explicit Reference(std::size_t frameCount)
    {
        for (std::size_t f = 0; f < frameCount; ++f) {
            Frame frame;
            // Vertex 0 is not used by the weapon, so copying the first three vertices instead of
            // the indexed ones gives wrong positions.
            for (int v = 0; v < 4; ++v)
                appendEncodedVertex(frame, AnimLayout::Int16, {-1.0f * v, 0.5f * f, 0.25f * v});
            frames.push_back(frame);
        }
        // Distinct bytes let a test see that the whole record is carried over; indices and type
        // then replace their part of the pattern.
        for (std::size_t i = 0; i < 16; ++i)
            weapon.bytes[i] = static_cast<std::uint8_t>(0x30 + i);
        writeU16LE(&weapon.bytes[0], 1);
        writeU16LE(&weapon.bytes[2], 2);
        writeU16LE(&weapon.bytes[4], 3);
        weapon.setPolyType(0x08);
    }
};

} // namespace

TEST(WeaponTriangle, AddsAFaceOnThreeNewVerticesKeepingPaddingAndTail)
{
    const Reference reference(2);
    MeshDataHeader header = dataHeader(1, 2);
    std::vector<MeshTriangle> triangles(1);
    // Packed, two vertices, frames 12 bytes apart (4 of padding), 3 bytes after the last.
    const std::vector<std::uint8_t> anim =
        concat({{2, 0, 12, 0}, u32s({0x11, 0x12, 0xEEEEEEEE}), u32s({0x21, 0x22}), {0xF1, 0xF2, 0xF3}});

    WeaponAdded out;
    ASSERT_EQ(addWeaponTriangle({header, triangles, anim, AnimLayout::Packed},
                                {reference.weapon, reference.frames, AnimLayout::Int16, 4, false}, out),
              WeaponError::None);

    const auto at = [](float x, float y, float z) { return encodePackedVertex({x, y, z}); };
    // The frame size grows by three packed vertices of 4 bytes, 12 + 12 = 24. New vertices follow
    // the old ones and come before the padding, since vertices are found by index from the start
    // of the frame. The last frame has no padding, and its three tail bytes stay at the end.
    const std::vector<std::uint8_t> expected = concat(
        {{2, 0, 24, 0}, u32s({0x11, 0x12, at(-1, 0, 0.25f), at(-2, 0, 0.5f), at(-3, 0, 0.75f), 0xEEEEEEEE}),
         u32s({0x21, 0x22, at(-1, 0.5f, 0.25f), at(-2, 0.5f, 0.5f), at(-3, 0.5f, 0.75f)}), {0xF1, 0xF2, 0xF3}});
    EXPECT_EQ(out.animFile, expected);

    ASSERT_EQ(triangles.size(), 2u);
    MeshTriangle record = reference.weapon;
    // The mesh had two vertices, so the new ones are 2, 3 and 4; the other bytes of the record are
    // the reference's.
    writeU16LE(&record.bytes[0], 2);
    writeU16LE(&record.bytes[2], 3);
    writeU16LE(&record.bytes[4], 4);
    EXPECT_EQ(triangles[1].bytes, record.bytes);
    MeshDataHeader grown = dataHeader(2, 5);
    EXPECT_EQ(header.bytes, grown.bytes);
}

TEST(WeaponTriangle, MirroredItSwapsCornersAndNegatesX)
{
    const Reference reference(1);
    MeshDataHeader header = dataHeader(0, 0);
    std::vector<MeshTriangle> triangles;
    WeaponAdded out;
    ASSERT_EQ(addWeaponTriangle({header, triangles, {1, 0, 0, 0}, AnimLayout::Int16},
                                {reference.weapon, reference.frames, AnimLayout::Int16, 4, true}, out),
              WeaponError::None);
    Frame expected;
    // Negating x turns the triangle's winding round, so the last two corners swap to keep it:
    // vertices 1, 2, 3 are written as 1, 3, 2. In this layout a vertex takes two words, so three
    // fill the 24-byte frame.
    for (float v : {1.0f, 3.0f, 2.0f})
        appendEncodedVertex(expected, AnimLayout::Int16, {v, 0, 0.25f * v});
    EXPECT_EQ(out.animFile, concat({{1, 0, 24, 0}, u32s({expected[0], expected[1], expected[2], expected[3], expected[4], expected[5]})}));
    // Skin coordinates move with the swapped corners.
    EXPECT_EQ(triangles[0].u(1), reference.weapon.u(2));
}

TEST(WeaponTriangle, RefusesWhatItCannotWriteAndChangesNothing)
{
    struct Case {
        const char* name;
        std::vector<std::uint8_t> anim;
        std::size_t referenceFrames;
        std::uint16_t vertices;
        WeaponError expected;
    };
    // Two packed vertices need 8 bytes, so a frame size of 4 overlaps, and two frames of 8 need 16
    // bytes where the short file has 12. In the last case both sides have 0 frames, which gets it
    // past the frame count check; 0xFFFE + 3 then does not fit in 16 bits.
    const std::vector<Case> cases = {
        {"frame counts differ", concat({{2, 0, 8, 0}, u32s({1, 2, 3, 4})}), 1, 2, WeaponError::FrameCountsDiffer},
        {"frames overlap", concat({{2, 0, 4, 0}, u32s({1, 2, 3})}), 2, 2, WeaponError::FramesOverlap},
        {"short", concat({{2, 0, 8, 0}, u32s({1, 2, 3})}), 2, 2, WeaponError::AnimationShort},
        {"no header", {2, 0}, 2, 2, WeaponError::AnimationShort},
        {"vertex count full", {0, 0, 0, 0}, 0, 0xFFFE, WeaponError::TooManyVertices},
    };
    for (const Case& c : cases) {
        const Reference reference(c.referenceFrames);
        MeshDataHeader header = dataHeader(1, c.vertices);
        const MeshDataHeader before = header;
        std::vector<MeshTriangle> triangles(1);
        WeaponAdded out;
        EXPECT_EQ(addWeaponTriangle({header, triangles, c.anim, AnimLayout::Packed},
                                    {reference.weapon, reference.frames, AnimLayout::Int16, 4, false}, out),
                  c.expected)
            << c.name;
        EXPECT_EQ(triangles.size(), 1u) << c.name;
        EXPECT_EQ(header.bytes, before.bytes) << c.name;
        EXPECT_TRUE(out.animFile.empty()) << c.name;
    }
}

// Packed frames padded to 20 bytes for one vertex grow to 32 for four, the
// 16-bit layout's size; with pad words that read as 0 (a triangle flat on
// the ground along X) the file would be read as 16-bit, so it is refused.
TEST(WeaponTriangle, RefusesToMakeAPackedFileReadAsSixteenBit)
{
    Reference flat(1);
    // The constructor's vertices have a z other than 0, which would leave pad words that are not
    // 0.
    flat.frames[0].clear();
    for (int v = 0; v < 4; ++v)
        appendEncodedVertex(flat.frames[0], AnimLayout::Int16, {1.0f * v, 0, 0});
    MeshDataHeader header = dataHeader(1, 1);
    std::vector<MeshTriangle> triangles(1);
    const std::vector<std::uint8_t> anim = concat({{1, 0, 20, 0}, std::vector<std::uint8_t>(20)});
    WeaponAdded out;
    // The frame would grow to 20 + 12 = 32 bytes, which is also 4 vertices of 8 bytes.
    EXPECT_EQ(addWeaponTriangle({header, triangles, anim, AnimLayout::Packed},
                                {flat.weapon, flat.frames, AnimLayout::Int16, 4, false}, out),
              WeaponError::LayoutWouldChange);
    EXPECT_EQ(triangles.size(), 1u);

    // Padded otherwise, the same triangle is added.
    const std::vector<std::uint8_t> wider = concat({{1, 0, 24, 0}, std::vector<std::uint8_t>(24)});
    EXPECT_EQ(addWeaponTriangle({header, triangles, wider, AnimLayout::Packed},
                                {flat.weapon, flat.frames, AnimLayout::Int16, 4, false}, out),
              WeaponError::None);
}
