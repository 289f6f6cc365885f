#include "anim_format.h"

#include <algorithm>
#include <cmath>

namespace {

// The fields are two's complement bitfields, as the game's engine reads them.
int signExtend(std::uint32_t raw, int bits)
{
    const std::uint32_t signBit = 1u << (bits - 1);
    return static_cast<int>(raw ^ signBit) - static_cast<int>(signBit);
}

std::uint32_t packField(float value, float scale, int bits)
{
    const long lowest = -(1L << (bits - 1));
    const long highest = (1L << (bits - 1)) - 1;
    const long raw = std::clamp(std::lround(value / scale), lowest, highest);
    return static_cast<std::uint32_t>(raw) & ((1u << bits) - 1);
}

} // namespace

Vec3f decodePackedVertex(PackedVertex word)
{
    const int x = signExtend(word & 0x7FF, 11);
    const int y = signExtend((word >> 11) & 0x7FF, 11);
    const int z = signExtend((word >> 22) & 0x3FF, 10);
    return {static_cast<float>(x) * -0.125f, static_cast<float>(y) * 0.125f, static_cast<float>(z) * 0.25f};
}

PackedVertex encodePackedVertex(Vec3f position)
{
    return packField(position.x, -0.125f, 11) | (packField(position.y, 0.125f, 11) << 11) |
           (packField(position.z, 0.25f, 10) << 22);
}
