#pragma once
// A package file's mesh as the model pair the engine's importer made it
// from: the faces with their style, flags, material number and skin
// coordinates, one vertex per animated vertex, every frame in order.

#include "anim_format.h"
#include "mesh_format.h"
#include "package_file.h"
#include "package_mesh.h"
#include "shared_bytes.h"

#include <cstdint>
#include <vector>

struct MeshPair {
    MeshDataHeader header;
    std::vector<MeshTriangle> triangles;
    AnimHeader animHeader;
    // The whole animation file: the header, then every frame as the mesh
    // holds it (both keep vertices in the same little-endian layouts). Packed
    // frames are the package file's own bytes, shared; 16-bit frames are a
    // copy in the head, their pad words cleared.
    JoinedBytes animFile;
};

// The pair's frames as the model store holds them.
std::vector<Frame> framesOf(const MeshPair& pair);

// The polyType byte the importer turns into these PolyFlags.
std::uint8_t polyTypeOf(std::uint32_t polyFlags);

// Rebuilds the pair of a decoded mesh. Fails (Damaged, at the mesh's bytes)
// when its arrays do not agree with each other, and (TooLargeForPair) when
// the pair's 16-bit counts cannot hold it.
PackageError meshPairOf(const PackageFile& file, const PackageMesh& mesh, MeshPair& out);
