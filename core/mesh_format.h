#pragma once
// The mesh data file (*_d.3d): a 48-byte header and 16-byte triangle records.
// Records are held as their file bytes; only the named fields are read or
// written, in place, so every other byte survives a save untouched.

#include "byte_order.h"

#include <array>
#include <cstdint>

constexpr std::size_t kMeshHeaderSize = 48;
constexpr std::size_t kTriangleSize = 16;

// polyType: style number in the low nibble, four independent flags above it.
constexpr std::uint8_t kStyleMask = 0x0F;
constexpr std::uint8_t kFlagUnlit = 0x10;
constexpr std::uint8_t kFlagFlat = 0x20;
constexpr std::uint8_t kFlagEnvMapped = 0x40;
constexpr std::uint8_t kFlagNoSmoothing = 0x80;

struct MeshDataHeader {
    std::array<std::uint8_t, kMeshHeaderSize> bytes{};

    std::uint16_t faceCount() const { return readU16LE(&bytes[0]); }
    std::uint16_t vertexCount() const { return readU16LE(&bytes[2]); }
};

struct MeshTriangle {
    std::array<std::uint8_t, kTriangleSize> bytes{};

    std::uint16_t vertexA() const { return readU16LE(&bytes[0]); }
    std::uint16_t vertexB() const { return readU16LE(&bytes[2]); }
    std::uint16_t vertexC() const { return readU16LE(&bytes[4]); }
    std::uint16_t vertex(int corner) const { return readU16LE(&bytes[2 * static_cast<std::size_t>(corner)]); }
    std::uint8_t polyType() const { return bytes[6]; }
    std::uint8_t materialIndex() const { return bytes[14]; }
    // Skin coordinates of a corner, 0-255 across the skin, v downwards.
    std::uint8_t u(int corner) const { return bytes[8 + 2 * static_cast<std::size_t>(corner)]; }
    std::uint8_t v(int corner) const { return bytes[9 + 2 * static_cast<std::size_t>(corner)]; }

    void setPolyType(std::uint8_t value) { bytes[6] = value; }
    void setMaterialIndex(std::uint8_t value) { bytes[14] = value; }
};
