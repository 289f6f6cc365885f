#include "obj_export.h"

#include <array>
#include <cstdio>

namespace {

// Positions are small multiples of 1/8, which %.9g prints exactly; adding 0
// turns the mirrored x's -0 into 0.
void writeVertex(std::ostream& out, const float* xyz)
{
    char line[96];
    std::snprintf(line, sizeof line, "v %.9g %.9g %.9g\n", xyz[0] + 0.0f, xyz[1] + 0.0f, xyz[2] + 0.0f);
    out << line;
}

} // namespace

void writeFrameObj(std::ostream& out, const FrameVertexBuffer& corners, const std::vector<MeshTriangle>& triangles,
                   const std::string& title)
{
    const std::size_t faces = corners.size() / kFloatsPerFace;
    out << "# " << title << '\n';
    for (std::size_t c = 0; c < faces * 3; ++c)
        writeVertex(out, &corners[3 * c]);

    std::array<bool, 256> present{};
    for (std::size_t t = 0; t < faces; ++t)
        present[triangles[t].materialIndex()] = true;
    for (std::size_t material = 0; material < present.size(); ++material) {
        if (!present[material])
            continue;
        out << "g material_" << material << '\n';
        for (std::size_t t = 0; t < faces; ++t)
            if (triangles[t].materialIndex() == material)
                out << "f " << 3 * t + 1 << ' ' << 3 * t + 2 << ' ' << 3 * t + 3 << '\n';
    }
}
