#pragma once
// Small model pairs built in memory and written to disk for the command-line
// tests. Every byte the editor carries unchanged is filled with a pattern, so
// a write that clobbers one shows in a byte compare.

#include "anim_format.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

struct TestFace {
    std::uint16_t a;
    std::uint16_t b;
    std::uint16_t c;
    std::uint8_t polyType;
    std::uint8_t material;
};

struct TestPair {
    std::uint16_t vertexCount = 0;
    std::vector<TestFace> faces;
    AnimLayout layout = AnimLayout::Packed;
    std::vector<Frame> frames;                   // each the layout's words for vertexCount vertices
    std::optional<std::uint16_t> frameSizeField; // the layout's frame size when unset
    std::size_t dataExtra = 0;                     // bytes appended after the records
    std::size_t animExtra = 0;
    std::size_t dataCut = 0; // bytes dropped from the end
    std::size_t animCut = 0;

    std::vector<std::uint8_t> dataBytes() const;
    std::vector<std::uint8_t> animBytes() const;
};

// Four vertices, three faces sharing them, two frames; vertex v of frame f
// at (-v, 2f, v / 4), exact in either layout.
TestPair cleanPair(AnimLayout layout = AnimLayout::Packed);

// Four vertices, four faces that have area in both frames, materials 0
// and 1, no weapon triangle: a model the engine checks find nothing in.
TestPair tetrahedronPair(AnimLayout layout = AnimLayout::Packed);

struct PairFiles {
    std::filesystem::path data;
    std::filesystem::path anim;
};

// Writes stem_d.3d and stem_a.3d, making stem's folder if need be.
PairFiles writePair(const TestPair& pair, const std::filesystem::path& stem);

std::vector<std::uint8_t> readBytes(const std::filesystem::path& path);
