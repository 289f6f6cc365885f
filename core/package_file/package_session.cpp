#include "package_session.h"

#include "anim_file_bytes.h"
#include "pair_bytes.h"

#include <atomic>
#include <chrono>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

std::string newWorkFolder()
{
    static std::atomic<unsigned> counter{0};
    const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
    std::error_code ec;
    const fs::path base = fs::temp_directory_path(ec);
    for (int attempt = 0; attempt < 16; ++attempt) {
        const fs::path folder = base / ("polyvane-package-" + std::to_string(stamp) + "-" +
                                        std::to_string(counter++));
        if (fs::create_directory(folder, ec))
            return folder.u8string();
    }
    return {};
}

} // namespace

PackageError PackageSession::open(const PackageFile& file, std::size_t exportIndex,
                                  const std::vector<std::string>& searchFolders)
{
    close();
    SkinFinder finder(file, searchFolders);
    ExtractedModel model;
    if (const PackageError error = extractMesh(file, exportIndex, finder, model))
        return error;
    const std::string folder = newWorkFolder();
    if (folder.empty())
        return {PackageErrorKind::CannotOpen, 0, 0};
    meshName_ = model.meshName;
    std::vector<ExtractedFile> files = extractedFiles(std::move(model));
    if (writeExtractedFiles(folder, files, false).error >= 0) {
        std::error_code ec;
        fs::remove_all(fs::u8path(folder), ec);
        return {PackageErrorKind::CannotOpen, 0, 0};
    }
    workFolder_ = folder;
    packagePath_ = file.path;
    files.erase(files.begin()); // the data file: the model holds it, edits and all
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
    return pairIn(workFolder_);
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
    if (!workFolder_.empty()) {
        std::error_code ec;
        fs::remove_all(fs::u8path(workFolder_), ec);
    }
    workFolder_.clear();
    packagePath_.clear();
    meshName_.clear();
    files_.clear();
}
