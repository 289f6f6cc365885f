#pragma once
// A mesh in a package file as a reference to match against: FILE.u:MESH.

#include "model_store.h"
#include "package_file.h"

#include <optional>
#include <string>

struct PackageMeshName {
    std::string file;
    std::string mesh;
};

// FILE.u:MESH split at its last colon; none for any other reference ("C:\x_d.3d" included).
std::optional<PackageMeshName> packageMeshNameOf(const std::string& reference);

// Reads the mesh (its name in any letter case) of the package file into out,
// held as a whole pair would be after an Open: faces, headers, every frame.
// On failure false, with what went wrong in error.
bool readPackageReference(const PackageMeshName& name, ModelStore& out, std::string& error);
// The same for export exportIndex of a package file already read.
bool readPackageReference(const PackageFile& file, std::size_t exportIndex, ModelStore& out, std::string& error);
