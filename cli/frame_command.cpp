/*
 * Turns one animation frame into an OBJ text and a material library text, then saves both with one
 * call. The output paths are settled and compared with the model pair before anything is loaded.
 * After loading, the frame number is checked against the header's count and then against the
 * frames held. Both texts are built in memory, so no output file is touched until both are ready.
 */
#include "cli_ui.h"
#include "commands.h"
#include "exit_status.h"
#include "file_error.h"
#include "frame_geometry.h"
#include "obj_export.h"
#include "usage_error.h"

#include "file_io.h"

#include <filesystem>
#include <sstream>
#include <utility>
#include <vector>

namespace {

// Saved as the data file is, and together: a failure leaves neither half
// written nor one of them replaced.
bool saveTexts(const std::vector<std::pair<std::string, std::string>>& texts, std::ostream& err)
{
    std::vector<FileBytes> files;
    // Each entry holds only a pointer to the text's bytes, so texts must stay alive and unchanged
    // until the save returns.
    for (const auto& [path, text] : texts)
        files.push_back({path, reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
    const SaveResult saved = saveFilesTogether(files);
    // A negative error means success. Otherwise saved.file is an index into files, which keeps the
    // order of texts.
    if (saved.error < 0)
        return true;
    err << fileErrorText(saved.error) << ": " << files[saved.file].path << '\n';
    if (!saved.keptCopy.empty())
        err << fileErrorText(ErrOldContentKept) << ": " << saved.keptCopy << '\n';
    return false;
}

// Beside the OBJ, with its name; never the OBJ itself.
std::filesystem::path mtlPathFor(const std::filesystem::path& objPath)
{
    std::filesystem::path mtl = objPath;
    // For skin.mtl, replacing the extension would give back the OBJ's own path, so it becomes
    // skin.mtl.mtl; model.obj becomes model.mtl.
    if (mtl.extension() == ".mtl")
        return mtl += ".mtl";
    return mtl.replace_extension(".mtl");
}

} // namespace

int runFrame(const FrameOptions& options, std::ostream& out, std::ostream& err)
{
    const std::filesystem::path mtlPath = mtlPathFor(std::filesystem::u8path(options.objPath));
    if (const PairPaths pair = derivePairPaths(options.model);
        isFileOfPair(pair, options.objPath) || isFileOfPair(pair, mtlPath.u8string()))
        return reportUsageError(err, "frame", "--obj names a file of the model pair, or its material library does");
    ModelStore store;
    CliUi ui(options.model);
    const OpenResult opened = openModel(store, ui);
    ui.printErrors(err);
    if (opened == OpenResult::Failed || opened == OpenResult::Incomplete)
        return ExitFileError;
    if (options.frame >= store.frameCount())
        return reportUsageError(err, "frame",
                                "frame " + std::to_string(options.frame) + " is out of range: the model has " +
                                    std::to_string(store.frameCount()) + " frames");
    // The header can promise more frames than the animation file holds, so a number below
    // frameCount may still have no data to index.
    if (static_cast<std::size_t>(options.frame) >= store.frames.size()) {
        err << "frame " << options.frame << " was not read: the animation file holds " << store.frames.size()
            << " whole frames\n";
        return ExitFileError;
    }

    // The frame is chosen through the store, so currentFrame has to be set before the corners are
    // built.
    store.currentFrame = options.frame;
    FrameVertexBuffer corners;
    buildFrameVertices(store, corners);

    std::ostringstream obj;
    writeFrameObj(obj, corners, store.triangles, "frame " + std::to_string(options.frame) + " of " + store.dataPath,
                  mtlPath.filename().u8string());
    std::ostringstream mtl;
    writeFrameMtl(mtl, store.triangles, corners.size() / kFloatsPerFace, store.package,
                  mtlPath.parent_path().u8string());
    if (!saveTexts({{options.objPath, obj.str()}, {mtlPath.u8string(), mtl.str()}}, err))
        return ExitFileError;
    out << "frame " << options.frame << ": " << corners.size() / kFloatsPerFace << " faces written to "
        << options.objPath << " and " << mtlPath.u8string() << '\n';
    return ExitDone;
}
