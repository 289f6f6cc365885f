#pragma once
// A package file's mesh open in the editor: extracted into a work folder of
// its own in the temporary folder (see work_folders.h), whose pair opens like
// any other (faces, sequences, skins from the script), and saved as a whole
// package folder wherever the user chooses. The package file itself is never
// written.

#include "mesh_extract.h"
#include "model_files.h"
#include "model_store.h"
#include "work_folders.h"

#include <string>
#include <vector>

class PackageSession {
public:
    PackageSession() = default;
    PackageSession(const PackageSession&) = delete;
    PackageSession& operator=(const PackageSession&) = delete;
    ~PackageSession() { close(); }

    // Extracts export i of file into a new work folder, dropping the one before.
    PackageError open(const PackageFile& file, std::size_t exportIndex, const std::vector<std::string>& searchFolders);
    bool active() const { return workFolder_.active(); }
    // The work folder's pair, to open.
    PairPaths pair() const;
    // What the title names: the package file and the mesh.
    std::string titlePath() const;
    const std::string& packagePath() const { return packagePath_; }
    const std::string& meshName() const { return meshName_; }

    // Writes the package folder below folder: the held model's data file, with
    // its edits, its animation file as the held frames make it when an edit
    // added vertices, and the rest as extracted. Unless overwrite, refuses when any
    // file is there. The pair it wrote is pair() of the result's folder.
    FolderWrite saveTo(const ModelStore& store, const std::string& folder, bool overwrite) const;
    // The pair a save to folder writes.
    PairPaths pairIn(const std::string& folder) const;
    // Removes the work folder; the session is no longer active.
    void close();

private:
    std::string packagePath_;
    std::string meshName_;
    WorkFolder workFolder_;
    std::vector<ExtractedFile> files_; // all but the data file, which the model holds
};
