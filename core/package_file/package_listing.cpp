/*
 * Builds one row per export, with row i describing export i. Meshes that can be decoded are read
 * in Counts mode for their totals. An error while reading one becomes that row's problem text, and
 * the listing goes on with the next export.
 */
#include "package_listing.h"

#include "package_mesh.h"

#include <algorithm>

std::vector<ExportSummary> listExports(const PackageFile& file)
{
    std::vector<ExportSummary> rows;
    rows.reserve(file.exports.size());
    for (std::size_t i = 0; i < file.exports.size(); ++i) {
        ExportSummary row;
        row.exportIndex = i;
        row.className = file.exportClass(i);
        row.name = file.exports[i].objectName;
        row.size = file.exports[i].serialSize;
        const bool decodable = meshClassOf(file, i) != MeshClass::None;
        row.mesh = decodable || isOtherMesh(file, i);
        if (row.mesh) {
            PackageMesh mesh;
            PackageError error;
            if (!decodable || !file.objectsSupported())
                row.problem = "not supported";
            else if ((error = readPackageMesh(file, i, mesh, MeshDetail::Counts)))
                row.problem = packageErrorText(error);
            else {
                // As the arrays say: their numbers are checked against each other when extracted.
                row.faces = pairFaceCount(mesh);
                row.vertices = pairVertexCount(mesh);
                // A negative frame count in the file is shown as 0 and not as a huge size.
                row.frames = static_cast<std::size_t>(std::max(mesh.animFrames, 0));
                row.sequences = mesh.sequences.size();
                // A slot with reference 0 is empty and not counted: references 5, 0 and -2 give 2
                // skins.
                row.skins = static_cast<std::size_t>(
                    std::count_if(mesh.textures.begin(), mesh.textures.end(), [](ObjectRef t) { return t != 0; }));
            }
        }
        rows.push_back(std::move(row));
    }
    return rows;
}
