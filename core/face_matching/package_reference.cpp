/*
 * Lets a mesh inside a package serve as a match reference. A name of the form file.u:mesh is
 * split, the mesh is looked up among the exports, and it is rebuilt as a model and animation pair
 * that fills a ModelStore.
 */
#include "package_reference.h"

#include "mesh_pair.h"
#include "no_case.h"
#include "package_mesh.h"

std::optional<PackageMeshName> packageMeshNameOf(const std::string& reference)
{
    // The last colon divides file from mesh, so a drive letter does no harm: C:\a.u:Box gives
    // C:\a.u and Box, while C:\a.u alone leaves "C" before the colon and is no package name.
    const std::size_t colon = reference.rfind(':');
    if (colon == std::string::npos || !endsWithNoCase(std::string_view(reference).substr(0, colon), ".u"))
        return std::nullopt;
    return PackageMeshName{reference.substr(0, colon), reference.substr(colon + 1)};
}

bool readPackageReference(const PackageMeshName& name, ModelStore& out, std::string& error)
{
    PackageFile file;
    if (const PackageError failed = readPackageFile(name.file, file)) {
        error = packageErrorText(failed);
        return false;
    }
    std::optional<std::size_t> found;
    // The first mesh export of that name wins; exports of other classes sharing the name are
    // passed over.
    for (std::size_t i = 0; i < file.exports.size() && !found; ++i)
        if (meshClassOf(file, i) != MeshClass::None && equalsNoCase(file.exports[i].objectName, name.mesh))
            found = i;
    if (!found) {
        error = "no Mesh or LodMesh named " + name.mesh;
        return false;
    }
    return readPackageReference(file, *found, out, error);
}

bool readPackageReference(const PackageFile& file, std::size_t exportIndex, ModelStore& out, std::string& error)
{
    PackageMesh mesh;
    MeshPair pair;
    PackageError failed = readPackageMesh(file, exportIndex, mesh);
    if (!failed)
        failed = meshPairOf(file, mesh, pair);
    if (failed) {
        error = file.exports[exportIndex].objectName + ": " + packageErrorText(failed);
        return false;
    }
    // The store is written only once both steps have succeeded, so a failure leaves out unchanged.
    out.header = pair.header;
    out.triangles = pair.triangles;
    out.animHeader = pair.animHeader;
    out.frames = framesOf(pair);
    // The rebuilt pair clears every pad word of a 16-bit mesh.
    out.frameZeroPadsClear = true;
    out.modelOpen = true;
    out.dataLoadIncomplete = false;
    out.animLoadIncomplete = false;
    out.dataPath = file.path;
    return true;
}
