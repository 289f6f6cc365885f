#pragma once
// Writes package files (.u / .utx) holding the sample weather vane as the
// engine's importer stores a model: a Mesh or a LodMesh with its skins as
// palettised Texture objects and their Palettes. For tests, the fuzzer's
// seeds and trying the reader; the project cannot ship the game's packages.

#include "sample_files.h"

#include <cstdint>
#include <string>
#include <vector>

enum class VaneMeshClass { Mesh, LodMesh };

struct VanePackageOptions {
    int version = 69;
    VaneMeshClass meshClass = VaneMeshClass::LodMesh;
    // 8-byte vertices from the 16-bit sample, as Deus Ex stores them.
    bool wideVertices = false;
    // A LodMesh keeps its vertices in the animation's order and remaps them.
    bool remap = true;
    bool skins = true;
    // When set, the skins are not in this file: the mesh names them in the
    // package file of this name (its textures only: mesh = false).
    std::string skinPackage{};
    bool mesh = true;
};

// The polyType byte of the sample's faces as the importer turns it into PolyFlags.
std::uint32_t polyFlagsOf(std::uint8_t polyType);

std::vector<std::uint8_t> writeVanePackage(const VanePackageOptions& options);

// Any models, each a mesh of its own, laid out as the vane is (the vane's
// sequences, its skins when options ask for them): for benchmarks.
struct NamedModel {
    std::string name;
    const SampleModel* model;
};
std::vector<std::uint8_t> writeModelsPackage(const std::vector<NamedModel>& models, const VanePackageOptions& options);

// The name the package's mesh has, and the variants make_package writes
// (file name, options), one of each kind the reader must take.
extern const char* const kVaneMeshName;
struct VanePackageVariant {
    const char* fileName;
    VanePackageOptions options;
};
std::vector<VanePackageVariant> vanePackageVariants();
