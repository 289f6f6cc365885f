#include "cli_ui.h"
#include "commands.h"
#include "exit_status.h"
#include "file_error.h"
#include "frame_geometry.h"
#include "obj_export.h"
#include "usage_error.h"

#include <filesystem>
#include <fstream>

int runFrame(const FrameOptions& options, std::ostream& out, std::ostream& err)
{
    ModelStore store;
    CliUi ui(options.model);
    if (openModel(store, ui) != OpenResult::Complete) {
        ui.printErrors(err);
        return ExitFileError;
    }
    if (options.frame >= store.frameCount())
        return reportUsageError(err, "frame",
                                "frame " + std::to_string(options.frame) + " is out of range: the model has " +
                                    std::to_string(store.frameCount()) + " frames");

    store.currentFrame = options.frame;
    FrameVertexBuffer corners;
    buildFrameVertices(store, corners);

    std::ofstream file(std::filesystem::u8path(options.objPath));
    if (!file) {
        err << fileErrorText(ErrOpenFailed) << '\n';
        return ExitFileError;
    }
    writeFrameObj(file, corners, store.triangles,
                  "frame " + std::to_string(options.frame) + " of " + store.dataPath);
    file.close();
    if (!file) {
        err << fileErrorText(ErrWriteFailed) << '\n';
        return ExitFileError;
    }
    out << "frame " << options.frame << ": " << corners.size() / kFloatsPerFace << " faces written to "
        << options.objPath << '\n';
    return ExitDone;
}
