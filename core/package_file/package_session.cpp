#include "package_session.h"

#include "anim_file_bytes.h"
#include "pair_bytes.h"

#include <filesystem>

namespace fs = std::filesystem;

PackageError PackageSession::open(const PackageFile& file, std::size_t exportIndex,
                                  const std::vector<std::string>& searchFolders)
{
    close();
    SkinFinder finder(file, searchFolders);
    ExtractedModel model;
    if (const PackageError error = extractMesh(file, exportIndex, finder, model))
        return error;
    if (!workFolder_.create(workFolderBase()))
        return {PackageErrorKind::CannotOpen, 0, 0};
    meshName_ = model.meshName;
    std::vector<ExtractedFile> files = extractedFiles(std::move(model));
    if (writeExtractedFiles(workFolder_.path(), files, false).error >= 0) {
        workFolder_.remove();
        return {PackageErrorKind::CannotOpen, 0, 0};
    }
    packagePath_ = file.path;
    files.erase(files.begin()); // the data file: the model holds it, edits and all
    // Kept past the package file: copies of their own, so that its bytes are
    // not held whole for the frames.
    for (ExtractedFile& kept : files)
        kept.bytes = kept.bytes.joined();
    files_ = std::move(files);
    return {};
}

PairPaths PackageSession::pairIn(const std::string& folder) const
{
    const fs::path models = fs::u8path(folder) / "Models";
    return {(models / (meshName_ + "_d.3d")).u8string(), (models / (meshName_ + "_a.3d")).u8string()};
}

PairPaths PackageSession::pair() const
{
    return pairIn(workFolder_.path());
}

std::string PackageSession::titlePath() const
{
    return packagePath_ + " - " + meshName_;
}

FolderWrite PackageSession::saveTo(const ModelStore& store, const std::string& folder, bool overwrite) const
{
    std::vector<ExtractedFile> files = files_;
    files.insert(files.begin(), {"Models/" + meshName_ + "_d.3d", dataFileBytes(store.header, store.triangles)});
    // An edit that added vertices (a weapon triangle) gave the frames more than the work folder's file holds.
    if (store.framesEdited) {
        HeldAnimFile anim = heldAnimFile(store);
        if (anim.error >= 0)
            return {anim.error, store.animPath};
        for (ExtractedFile& file : files)
            if (file.path == "Models/" + meshName_ + "_a.3d")
                file.bytes = std::move(anim.bytes);
    }
    return writeExtractedFiles(folder, files, overwrite);
}

void PackageSession::close()
{
    workFolder_.remove();
    packagePath_.clear();
    meshName_.clear();
    files_.clear();
}
