#pragma once
// The vertex meshes of a package file: objects of class Mesh and LodMesh, as
// the engine's importer stores them (versions 61-69).

#include "package_file.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

struct PackageMeshTri {
    std::array<std::uint16_t, 3> vertex{};
    std::array<std::uint8_t, 6> uv{}; // U, V of each corner
    std::uint32_t polyFlags = 0;
    std::int32_t textureIndex = 0;
};

struct PackageAnimNotify {
    float time = 0;
    std::string function;
};

struct PackageAnimSeq {
    std::string name;
    std::string group;
    std::int32_t startFrame = 0;
    std::int32_t frameCount = 0;
    std::vector<PackageAnimNotify> notifys;
    float rate = 0;
};

struct PackageMeshFace {
    std::array<std::uint16_t, 3> wedge{};
    std::uint16_t material = 0;
};

struct PackageMeshWedge {
    std::uint16_t vertex = 0;
    std::uint8_t u = 0;
    std::uint8_t v = 0;
};

struct PackageMeshMaterial {
    std::uint32_t polyFlags = 0;
    std::int32_t textureIndex = 0;
};

struct PackageMesh {
    std::string name;
    bool lod = false;
    // 8-byte vertices (X, Y, Z, pad as int16), as Deus Ex stores them, in
    // place of the packed 32-bit ones.
    bool wideVertices = false;
    // The vertex array stays in the file's bytes: every frame's vertices one
    // after the other, in the animation file's own little-endian layouts.
    std::size_t vertexOffset = 0; // where the first vertex is in the file
    std::size_t vertexCount = 0;
    std::size_t triCount = 0; // also when the tris themselves were passed over
    std::vector<PackageMeshTri> tris;
    std::vector<PackageAnimSeq> sequences;
    std::vector<ObjectRef> textures;
    std::int32_t frameVerts = 0;
    std::int32_t animFrames = 0;
    std::array<float, 3> scale{};
    std::array<float, 3> origin{};
    std::array<std::int32_t, 3> rotOrigin{}; // pitch, yaw, roll
    // LodMesh only.
    std::size_t faceCount = 0; // Faces and SpecialFaces, also when passed over
    std::vector<PackageMeshFace> faces;
    std::vector<PackageMeshWedge> wedges;
    std::vector<PackageMeshMaterial> materials;
    std::vector<PackageMeshFace> specialFaces;
    std::int32_t modelVerts = 0;
    std::int32_t specialVerts = 0;
    float lodHysteresis = 0;
    float lodStrength = 0;
    std::int32_t lodMinVerts = 0;
    float lodMorph = 0;
    float lodZDisplace = 0;
    std::vector<std::uint16_t> remapAnimVerts;
    std::int32_t oldFrameVerts = 0;
    // Where the object's bytes start, for errors found after decoding.
    std::size_t objectOffset = 0;
};

enum class MeshClass { None, Mesh, LodMesh };

// Which of the two decoded mesh classes export i is; None for every other class.
MeshClass meshClassOf(const PackageFile& file, std::size_t exportIndex);
// Whether export i is a mesh of some other class (a skeletal mesh and the like),
// which is listed but not decoded.
bool isOtherMesh(const PackageFile& file, std::size_t exportIndex);

// Whole: every array the pair is rebuilt from. Counts: the arrays of faces
// are passed over and only counted, for a listing.
enum class MeshDetail { Whole, Counts };

// Decodes export i, a Mesh or LodMesh of a package of a supported version.
PackageError readPackageMesh(const PackageFile& file, std::size_t exportIndex, PackageMesh& out,
                             MeshDetail detail = MeshDetail::Whole);

// The vertices of each frame of the pair the mesh gives.
std::size_t pairVertexCount(const PackageMesh& mesh);
std::size_t pairFaceCount(const PackageMesh& mesh);
