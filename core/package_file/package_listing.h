#pragma once
// What a package file holds, one row per export, with the model pair each
// mesh gives: what the command line lists and the editor's mesh list shows.

#include "package_file.h"

#include <cstddef>
#include <string>
#include <vector>

struct ExportSummary {
    std::size_t exportIndex = 0;
    std::string className;
    std::string name;
    std::size_t size = 0; // the object's bytes
    bool mesh = false;    // of a mesh class, decoded or not
    // For meshes: empty when decoded, else why not ("not supported", an error).
    std::string problem;
    std::size_t faces = 0;
    std::size_t vertices = 0;
    std::size_t frames = 0;
    std::size_t sequences = 0;
    std::size_t skins = 0; // texture slots the mesh fills
};

// Every export in table order; meshes are read as far as their counts, the
// arrays passed over.
std::vector<ExportSummary> listExports(const PackageFile& file);
