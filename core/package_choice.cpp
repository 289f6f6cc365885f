/*
 * The store keeps the chosen mesh twice, as an index into the list and as a copy of that entry,
 * and the mirroring below is read from the copy, so the list, index and copy have to change
 * together.
 */
#include "package_choice.h"

#include "no_case.h"

#include <utility>

void attachPackage(ModelStore& store, std::vector<PackageInfo> meshes)
{
    store.packageMeshes = std::move(meshes);
    store.packageMesh = 0;
    store.package = store.packageMeshes.empty() ? PackageInfo{} : store.packageMeshes.front();
}

bool choosePackageMesh(ModelStore& store, std::size_t index)
{
    if (index >= store.packageMeshes.size())
        return false;
    store.packageMesh = index;
    store.package = store.packageMeshes[index];
    return true;
}

std::optional<std::size_t> packageMeshNamed(const ModelStore& store, const std::string& name)
{
    for (std::size_t i = 0; i < store.packageMeshes.size(); ++i)
        if (equalsNoCase(store.packageMeshes[i].meshName, name))
            return i;
    return std::nullopt;
}

void buildShownFrame(const ModelStore& store, FrameVertexBuffer& buffer)
{
    buildFrameVertices(store, buffer);
    if (!store.package.unmirror)
        return;
    // Three values a corner, X first, so (2, 5, 7) becomes (-2, 5, 7).
    for (std::size_t x = 0; x < buffer.size(); x += 3)
        buffer[x] = -buffer[x];
}

bool shownFacesWindReversed(const ModelStore& store)
{
    return store.package.unmirror;
}
