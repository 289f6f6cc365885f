#pragma once
// The animation file (*_a.3d): a 4-byte header, then frameCount frames of
// vertexCount vertices each (vertexCount comes from the mesh data file), in
// one of two layouts. As the game's importer reads it, frame i starts at
// 4 + i x the header's frame-size field, whatever its vertices take: padded
// frames are skipped over, and a field smaller than the vertices makes
// frames overlap.

#include "byte_order.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <new>
#include <utility>
#include <vector>

constexpr std::size_t kAnimHeaderSize = 4;
constexpr std::size_t kPackedVertexSize = 4;
constexpr std::size_t kInt16VertexSize = 8;

struct AnimHeader {
    std::array<std::uint8_t, kAnimHeaderSize> bytes{};

    std::uint16_t frameCount() const { return readU16LE(&bytes[0]); }
    // The distance in bytes from one frame's start to the next's.
    std::uint16_t frameSizeField() const { return readU16LE(&bytes[2]); }
};

// Packed: one 32-bit word per vertex. Int16: four int16 per vertex (X, Y, Z
// and a pad word), used by some games' models.
enum class AnimLayout { Packed, Int16 };

// Int16 when the frame-size field is 8 x vertexCount for a vertexCount above
// 0 (so at most 8,191 vertices: the field is 16 bits) and every pad word of
// frame 0 is 0; Packed for any other value, whatever the field holds. Real
// 16-bit files keep their pad words 0; packed files padded to 8 x vertexCount
// per frame do not.
inline AnimLayout animLayoutOf(std::uint16_t vertexCount, std::uint16_t frameSizeField, bool frameZeroPadsClear)
{
    return frameZeroPadsClear && vertexCount > 0 && std::size_t{kInt16VertexSize} * vertexCount == frameSizeField
               ? AnimLayout::Int16
               : AnimLayout::Packed;
}

inline std::size_t vertexSize(AnimLayout layout)
{
    return layout == AnimLayout::Int16 ? kInt16VertexSize : kPackedVertexSize;
}

// Whether the pad word (bytes 6 and 7) of every whole 16-bit vertex in the
// size bytes at frame is 0.
inline bool int16PadsClear(const std::uint8_t* frame, std::size_t size)
{
    for (std::size_t at = 0; at + kInt16VertexSize <= size; at += kInt16VertexSize)
        if (frame[at + 6] != 0 || frame[at + 7] != 0)
            return false;
    return true;
}

// The file offset of frame i.
inline std::uint64_t frameStart(std::uint16_t frameSizeField, std::size_t frame)
{
    return kAnimHeaderSize + std::uint64_t{frameSizeField} * frame;
}

// 11-bit X in bits 0-10, 11-bit Y in bits 11-21, 10-bit Z in bits 22-31.
using PackedVertex = std::uint32_t;

// Leaves elements that are sized in, not given a value, uninitialised: a
// frame is sized and then filled straight from the file, and the largest
// models hold 13 MB of frames.
template <class T>
struct UninitializedAllocator : std::allocator<T> {
    template <class U>
    struct rebind {
        using other = UninitializedAllocator<U>;
    };
    UninitializedAllocator() = default;
    template <class U>
    UninitializedAllocator(const UninitializedAllocator<U>&) noexcept
    {
    }
    template <class U>
    void construct(U* p) noexcept
    {
        ::new (static_cast<void*>(p)) U;
    }
    template <class U, class... Args>
    void construct(U* p, Args&&... args)
    {
        ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
    }
};

// How many of frameCount frames, each vertexBytes of vertices at its
// frameStart, an animation file of fileSize bytes holds: those before the
// first whose vertices run past the end of the file.
inline std::size_t heldFramesIn(std::uintmax_t fileSize, std::uint16_t frameSizeField, std::size_t vertexBytes,
                                std::uint16_t frameCount)
{
    if (fileSize < kAnimHeaderSize)
        return 0;
    if (vertexBytes == 0)
        return frameCount;
    if (fileSize - kAnimHeaderSize < vertexBytes)
        return 0;
    if (frameSizeField == 0)
        return frameCount; // every frame is frame 0's bytes
    const std::uintmax_t afterFirst = (fileSize - kAnimHeaderSize - vertexBytes) / frameSizeField + 1;
    return static_cast<std::size_t>(std::min<std::uintmax_t>(frameCount, afterFirst));
}

// Frames that overlap each hold a copy of the bytes they share, so a small
// file can ask for far more memory than it holds (a frame-size field of 0
// repeats frame 0 up to 65,535 times). Frames are held while they need no
// more than four times the bytes of the file they come from, with 16 MiB to
// spare: every real overlapping file (a field of 2 x vertexCount, say) keeps
// all its frames.
inline bool frameWithinHeldBudget(std::size_t frame, std::uint16_t frameSizeField, std::size_t vertexBytes)
{
    constexpr std::uint64_t kReuse = 4;
    constexpr std::uint64_t kSpare = std::uint64_t{16} << 20;
    const std::uint64_t held = (std::uint64_t{frame} + 1) * vertexBytes;
    const std::uint64_t read = kAnimHeaderSize + std::uint64_t{frame} * frameSizeField + vertexBytes;
    return held <= kReuse * read + kSpare;
}

// A frame as the file holds it, in little-endian 32-bit words: one per packed
// vertex, two per 16-bit vertex (X | Y << 16, then Z | pad << 16).
using Frame = std::vector<std::uint32_t, UninitializedAllocator<std::uint32_t>>;

inline std::size_t wordsPerVertex(AnimLayout layout)
{
    return vertexSize(layout) / sizeof(std::uint32_t);
}

struct Vec3f {
    float x;
    float y;
    float z;
};

// Model units; X is mirrored (stored X grows opposite to x). The fields are
// two's complement bitfields, as the game's engine reads them. Inline: the
// frame builder decodes every vertex of a frame on each playback tick.
inline Vec3f decodePackedVertex(PackedVertex word)
{
    // Shifting the field to the top of a signed word and back sign-extends it.
    const auto x = static_cast<std::int32_t>(word << 21) >> 21;
    const auto y = static_cast<std::int32_t>(word << 10) >> 21;
    const auto z = static_cast<std::int32_t>(word) >> 22;
    return {static_cast<float>(x) * -0.125f, static_cast<float>(y) * 0.125f, static_cast<float>(z) * 0.25f};
}

inline float int16Field(std::uint32_t bits)
{
    // Sign-extends the low 16 bits without relying on narrowing conversions.
    return static_cast<float>(static_cast<std::int32_t>(bits & 0xFFFF) - static_cast<std::int32_t>((bits & 0x8000) << 1));
}

// Model units, mirrored in X like the packed layout: x = X / -256, y = Y / 256,
// z = Z / 256, so both layouts fill the same cube the same way up.
inline Vec3f decodeInt16Vertex(std::uint32_t xy, std::uint32_t zPad)
{
    constexpr float scale = 1.0f / 256.0f;
    return {int16Field(xy) * -scale, int16Field(xy >> 16) * scale, int16Field(zPad) * scale};
}

// The vertices a held frame gives in its layout, never more than the header's.
inline std::size_t frameVertexCount(const Frame& frame, AnimLayout layout, std::size_t vertexCount)
{
    return std::min(vertexCount, frame.size() / wordsPerVertex(layout));
}

// Vertex v (below frameVertexCount) of a frame in its layout.
inline Vec3f decodeFrameVertex(const Frame& frame, AnimLayout layout, std::size_t v)
{
    return layout == AnimLayout::Packed ? decodePackedVertex(frame[v]) : decodeInt16Vertex(frame[2 * v], frame[2 * v + 1]);
}

struct Int16VertexWords {
    std::uint32_t xy;
    std::uint32_t zPad;
};

// Inverse of decodeInt16Vertex for positions on the 1/256 grid, with a zero
// pad; other positions are rounded and clamped like encodePackedVertex's.
Int16VertexWords encodeInt16Vertex(Vec3f position);

// Inverse of decodePackedVertex for positions on the 1/8 (x, y) and 1/4 (z)
// grid; other positions are rounded to the nearest grid point and clamped to
// the representable range.
PackedVertex encodePackedVertex(Vec3f position);

// Appends position to frame as the layout's words, for models made in memory.
void appendEncodedVertex(Frame& frame, AnimLayout layout, Vec3f position);
