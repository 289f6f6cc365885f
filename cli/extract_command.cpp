// polyvane-cli extract: a package file's meshes as package folders: the
// pair in Models/, the import script in Classes/, the skins in Textures/.

#include "commands.h"
#include "exit_status.h"
#include "file_error.h"
#include "mesh_extract.h"
#include "no_case.h"
#include "package_mesh.h"

#include <algorithm>

namespace {

// The meshes asked for, in table order; a name with no mesh is told and fails the run.
bool chooseMeshes(const PackageFile& file, const std::vector<std::string>& names, std::vector<std::size_t>& chosen,
                  std::ostream& err)
{
    for (std::size_t i = 0; i < file.exports.size(); ++i) {
        if (meshClassOf(file, i) == MeshClass::None)
            continue;
        const bool wanted = names.empty() || std::any_of(names.begin(), names.end(), [&](const std::string& n) {
                                return equalsNoCase(n, file.exports[i].objectName);
                            });
        if (wanted)
            chosen.push_back(i);
    }
    bool allFound = true;
    for (const std::string& name : names) {
        const bool found = std::any_of(chosen.begin(), chosen.end(), [&](std::size_t i) {
            return equalsNoCase(name, file.exports[i].objectName);
        });
        if (!found) {
            err << file.path << ": no Mesh or LodMesh named " << name << '\n';
            allFound = false;
        }
    }
    if (chosen.empty() && names.empty())
        err << file.path << ": holds no Mesh or LodMesh\n";
    return allFound && !chosen.empty();
}

} // namespace

int runExtract(const ExtractOptions& options, std::ostream& out, std::ostream& err)
{
    PackageFile file;
    if (const PackageError error = readPackageFile(options.file, file)) {
        err << options.file << ": " << packageErrorText(error) << '\n';
        return ExitFileError;
    }
    std::vector<std::size_t> chosen;
    if (!chooseMeshes(file, options.meshes, chosen, err))
        return ExitFileError;

    // Every mesh is extracted in memory first, so a damaged one or a file in
    // the way leaves the folder as it was.
    SkinFinder finder(file, options.searchFolders);
    std::vector<ExtractedFile> files;
    for (const std::size_t i : chosen) {
        ExtractedModel model;
        if (const PackageError error = extractMesh(file, i, finder, model)) {
            err << options.file << ": " << file.exports[i].objectName << ": " << packageErrorText(error) << '\n';
            return ExitFileError;
        }
        for (const ExtractedSkin& skin : model.skins)
            if (!skin.decoded)
                err << options.file << ": " << model.meshName << ": skin " << skin.texture << " (material "
                    << skin.material << ") not extracted: " << skin.problem << '\n';
        for (ExtractedFile& f : extractedFiles(std::move(model)))
            files.push_back(std::move(f));
    }
    const FolderWrite written = writeExtractedFiles(options.outFolder, files, options.force);
    if (written.error >= 0) {
        if (written.error == ErrOpenFailed && !options.force)
            err << written.path << ": already exists; give --force to overwrite\n";
        else
            err << fileErrorText(written.error) << '\n' << written.path << '\n';
        return ExitFileError;
    }
    for (const ExtractedFile& f : files)
        out << f.path << '\n';
    return ExitDone;
}
