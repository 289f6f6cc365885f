/*
 * Lays an edit of optional fields over chosen faces: a field without a value leaves the face's own
 * in place.
 */
#include "attribute_edit.h"

#include <algorithm>

bool AttributeEdit::empty() const
{
    return !style && !material && std::none_of(flags.begin(), flags.end(), [](const auto& flag) { return flag.has_value(); });
}

// The indices in selected are used unchecked, so each must lie within triangles.
std::size_t applyAttributeEdit(const AttributeEdit& edit, std::vector<MeshTriangle>& triangles,
                               const std::vector<int>& selected)
{
    std::size_t changed = 0;
    for (int face : selected) {
        MeshTriangle& triangle = triangles[static_cast<std::size_t>(face)];
        const MeshTriangle before = triangle;
        std::uint8_t polyType = triangle.polyType();
        // The old style bits are cleared first, since an OR alone would blend two styles.
        if (edit.style)
            polyType = static_cast<std::uint8_t>((polyType & ~kStyleMask) | *edit.style);
        for (std::size_t i = 0; i < kFlagCount; ++i)
            if (edit.flags[i])
                polyType = static_cast<std::uint8_t>(*edit.flags[i] ? polyType | kFlagNames[i].mask
                                                                     : polyType & ~kFlagNames[i].mask);
        triangle.setPolyType(polyType);
        if (edit.material)
            triangle.setMaterialIndex(*edit.material);
        // Comparing bytes means a face that already had the wanted values is not counted.
        if (triangle.bytes != before.bytes)
            ++changed;
    }
    return changed;
}
