#pragma once
// The animation file (*_a.3d): a 4-byte header, then frameCount frames of
// vertexCount packed vertices each (vertexCount comes from the mesh data file).

#include "byte_order.h"

#include <array>
#include <cstdint>
#include <vector>

constexpr std::size_t kAnimHeaderSize = 4;
constexpr std::size_t kPackedVertexSize = 4;

struct AnimHeader {
    std::array<std::uint8_t, kAnimHeaderSize> bytes{};

    std::uint16_t frameCount() const { return readU16LE(&bytes[0]); }
    // Real files keep the frame size in bytes here; the loader never uses it.
    std::uint16_t frameSizeField() const { return readU16LE(&bytes[2]); }
};

// 11-bit X in bits 0-10, 11-bit Y in bits 11-21, 10-bit Z in bits 22-31.
using PackedVertex = std::uint32_t;
using Frame = std::vector<PackedVertex>;

struct Vec3f {
    float x;
    float y;
    float z;
};

// Model units; X is mirrored (stored X grows opposite to x).
Vec3f decodePackedVertex(PackedVertex word);

// Inverse of decodePackedVertex for positions on the 1/8 (x, y) and 1/4 (z)
// grid; other positions are rounded to the nearest grid point and clamped to
// the representable range.
PackedVertex encodePackedVertex(Vec3f position);
