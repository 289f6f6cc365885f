#pragma once
// The animation file (*_a.3d): a 4-byte header, then frameCount frames of
// vertexCount packed vertices each (vertexCount comes from the mesh data file).

#include "byte_order.h"

#include <array>
#include <cstdint>
#include <memory>
#include <new>
#include <utility>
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

using Frame = std::vector<PackedVertex, UninitializedAllocator<PackedVertex>>;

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

// Inverse of decodePackedVertex for positions on the 1/8 (x, y) and 1/4 (z)
// grid; other positions are rounded to the nearest grid point and clamped to
// the representable range.
PackedVertex encodePackedVertex(Vec3f position);
