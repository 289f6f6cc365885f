#include "obj_export.h"

#include "used_materials.h"

#include <cstdio>
#include <initializer_list>
#include <string>
#include <filesystem>
#include <system_error>

namespace {

// Positions are whole numbers of 1/256 at the finest (16-bit files), whose
// decimals end within eight places: printed with eight, less the trailing
// zeros, they are exact. Adding 0 turns the mirrored x's -0 into 0.
std::string coordinateText(float value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.8f", static_cast<double>(value + 0.0f));
    std::string out(text);
    out.erase(out.find_last_not_of('0') + 1);
    if (out.back() == '.')
        out.pop_back();
    return out;
}

void writeVertex(std::ostream& out, const float* xyz)
{
    out << "v " << coordinateText(xyz[0]) << ' ' << coordinateText(xyz[1]) << ' ' << coordinateText(xyz[2]) << '\n';
}

// A skin coordinate counts texels of a 256-wide skin; OBJ's v runs upwards.
void writeTexCoord(std::ostream& out, std::uint8_t u, std::uint8_t v)
{
    char line[64];
    std::snprintf(line, sizeof line, "vt %.9g %.9g\n", u / 256.0, 1.0 - v / 256.0);
    out << line;
}

std::string materialName(std::uint8_t material)
{
    return "material_" + std::to_string(material);
}

std::string pathFromFolder(const std::string& path, const std::string& folder)
{
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path relative = fs::relative(fs::u8path(path), fs::u8path(folder).empty() ? "." : fs::u8path(folder), ec);
    return (ec || relative.empty() ? fs::absolute(fs::u8path(path), ec) : relative).generic_u8string();
}

} // namespace

void writeFrameObj(std::ostream& out, const FrameVertexBuffer& corners, const std::vector<MeshTriangle>& triangles,
                   const std::string& title, const std::string& mtlName)
{
    const std::size_t faces = corners.size() / kFloatsPerFace;
    out << "# " << title << '\n';
    out << "mtllib " << mtlName << '\n';
    for (std::size_t c = 0; c < faces * 3; ++c)
        writeVertex(out, &corners[3 * c]);
    for (std::size_t t = 0; t < faces; ++t)
        for (int corner = 0; corner < 3; ++corner)
            writeTexCoord(out, triangles[t].u(corner), triangles[t].v(corner));

    for (const std::uint8_t material : usedMaterials(triangles, faces)) {
        out << "g " << materialName(material) << '\n';
        out << "usemtl " << materialName(material) << '\n';
        for (std::size_t t = 0; t < faces; ++t)
            if (triangles[t].materialIndex() == material) {
                // Corners A, C, B: the corners run counter-clockwise seen
                // from the face's front once x is mirrored, as OBJ wants.
                out << 'f';
                for (const std::size_t k : {3 * t + 1, 3 * t + 3, 3 * t + 2})
                    out << ' ' << k << '/' << k;
                out << '\n';
            }
    }
}

void writeFrameMtl(std::ostream& out, const std::vector<MeshTriangle>& triangles, std::size_t faceCount,
                   const PackageInfo& package, const std::string& mtlFolder)
{
    for (const std::uint8_t material : usedMaterials(triangles, faceCount)) {
        out << "newmtl " << materialName(material) << '\n';
        out << "Kd 0.8 0.8 0.8\n";
        const MaterialSkin* skin = package.skinFor(material);
        if (skin && !skin->path.empty())
            out << "map_Kd " << pathFromFolder(skin->path, mtlFolder) << '\n';
        else if (skin)
            out << "# skin " << skin->texture << " not found\n";
        out << '\n';
    }
}
