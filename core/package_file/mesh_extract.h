#pragma once
// A package file's mesh extracted as a package folder: the model pair in
// Models/, the import script that makes the mesh again in Classes/, and the
// skins it names in Textures/.

#include "mesh_pair.h"
#include "package_file.h"
#include "skin_files.h"

#include <cstdint>
#include <string>
#include <vector>

struct ExtractedModel {
    std::string meshName;
    MeshPair pair;
    std::vector<ExtractedSkin> skins; // one per texture slot the mesh fills
    std::string script;
};

// Names that make safe file names: letters, digits, '_' and '-', as the
// engine's own names are; a hostile file's "../x" is refused.
bool isFileSafeName(const std::string& name);

// Decodes export i (a Mesh or LodMesh) and its skins. An unsafe mesh name
// fails as Damaged at its export entry.
PackageError extractMesh(const PackageFile& file, std::size_t exportIndex, SkinFinder& skins, ExtractedModel& out);

// The import script's text for an extracted mesh and its decoded skins.
std::string extractedScript(const PackageFile& file, const PackageMesh& mesh, const std::vector<ExtractedSkin>& skins);

struct ExtractedFile {
    std::string path; // relative to the extracted folder, '/' between parts
    JoinedBytes bytes;
};

// Models/<Mesh>_d.3d, Models/<Mesh>_a.3d, Classes/<Mesh>.uc and a BMP in
// Textures/ for each decoded skin. Takes the model: its animation bytes move
// into their file, which then shares the package file's frames.
std::vector<ExtractedFile> extractedFiles(ExtractedModel model);

struct FolderWrite {
    int error = -1;   // a FileError code, or -1 when all were written
    std::string path; // the file it is about
};

// Writes files below folder, making the folders they need, all or none.
// Unless overwrite, refuses (ErrOpenFailed, naming it) when any of them
// exists, before writing any.
FolderWrite writeExtractedFiles(const std::string& folder, const std::vector<ExtractedFile>& files, bool overwrite);
