/*
 * Marks the materials of the first faceCount triangles in a table of flags and reads it in order,
 * so no number comes twice.
 */
#include "used_materials.h"

#include <array>

std::vector<std::uint8_t> usedMaterials(const std::vector<MeshTriangle>& triangles, std::size_t faceCount)
{
    std::array<bool, 256> present{};
    // faceCount must not exceed triangles.size(), as the index is unchecked.
    for (std::size_t t = 0; t < faceCount; ++t)
        present[triangles[t].materialIndex()] = true;
    std::vector<std::uint8_t> used;
    for (std::size_t material = 0; material < present.size(); ++material)
        if (present[material])
            used.push_back(static_cast<std::uint8_t>(material));
    return used;
}
