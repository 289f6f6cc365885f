/*
 * Turns positions into the words of either layout: packField rounds one coordinate to its grid and
 * clamps it to the field's range, and the encoders shift the fields into place.
 */
#include "anim_format.h"

#include <algorithm>
#include <cmath>

namespace {

std::uint32_t packField(float value, float scale, int bits)
{
    const long lowest = -(1L << (bits - 1));
    const long highest = (1L << (bits - 1)) - 1;
    const long raw = std::clamp(std::lround(value / scale), lowest, highest);
    // The mask keeps a negative value's sign bits out of the neighbouring fields: x = 1 at scale
    // -0.125 gives -8, held in 11 bits as 2040.
    return static_cast<std::uint32_t>(raw) & ((1u << bits) - 1);
}

} // namespace

Int16VertexWords encodeInt16Vertex(Vec3f position)
{
    constexpr float scale = 1.0f / 256.0f;
    return {packField(position.x, -scale, 16) | (packField(position.y, scale, 16) << 16), packField(position.z, scale, 16)};
}

PackedVertex encodePackedVertex(Vec3f position)
{
    return packField(position.x, -0.125f, 11) | (packField(position.y, 0.125f, 11) << 11) |
           (packField(position.z, 0.25f, 10) << 22);
}

void appendEncodedVertex(Frame& frame, AnimLayout layout, Vec3f position)
{
    if (layout == AnimLayout::Packed) {
        frame.push_back(encodePackedVertex(position));
        return;
    }
    const Int16VertexWords words = encodeInt16Vertex(position);
    frame.push_back(words.xy);
    frame.push_back(words.zPad);
}
