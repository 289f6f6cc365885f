#pragma once
// Which of the meshes a package imports the pair as is shown: its sequences,
// skins and scale, and its mirroring.

#include "frame_geometry.h"
#include "model_store.h"

#include <optional>
#include <string>
#include <vector>

// The meshes found for the open pair; the first is chosen.
void attachPackage(ModelStore& store, std::vector<PackageInfo> meshes);

// Makes meshes[index] the chosen one; false, and nothing changes, when there
// is no such mesh.
bool choosePackageMesh(ModelStore& store, std::size_t index);

// The mesh of that name (any case); nothing when the package has none.
std::optional<std::size_t> packageMeshNamed(const ModelStore& store, const std::string& name);

// The frame on show as the game shows the chosen mesh: a mesh imported with
// UNMIRROR=1 has every X negated and its corners B and C swapped. The corner
// slots stay in the triangles' order here, so that edges, skin coordinates
// and picking stay with their faces: only X is negated, and the faces wind
// the other way round (see shownFacesWindReversed).
void buildShownFrame(const ModelStore& store, FrameVertexBuffer& buffer);

// Whether the faces of the shown frame wind clockwise where the file's wind
// anticlockwise: the chosen mesh is unmirrored.
bool shownFacesWindReversed(const ModelStore& store);
