#include "anim_format.h"

#include <algorithm>
#include <cmath>

namespace {

std::uint32_t packField(float value, float scale, int bits)
{
    const long lowest = -(1L << (bits - 1));
    const long highest = (1L << (bits - 1)) - 1;
    const long raw = std::clamp(std::lround(value / scale), lowest, highest);
    return static_cast<std::uint32_t>(raw) & ((1u << bits) - 1);
}

} // namespace

PackedVertex encodePackedVertex(Vec3f position)
{
    return packField(position.x, -0.125f, 11) | (packField(position.y, 0.125f, 11) << 11) |
           (packField(position.z, 0.25f, 10) << 22);
}
