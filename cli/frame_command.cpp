#include "cli_ui.h"
#include "commands.h"
#include "exit_status.h"
#include "file_error.h"
#include "frame_geometry.h"
#include "obj_export.h"
#include "usage_error.h"

#include "file_io.h"

#include <sstream>

int runFrame(const FrameOptions& options, std::ostream& out, std::ostream& err)
{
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
    if (static_cast<std::size_t>(options.frame) >= store.frames.size()) {
        err << "frame " << options.frame << " was not read: the animation file holds " << store.frames.size()
            << " whole frames\n";
        return ExitFileError;
    }

    store.currentFrame = options.frame;
    FrameVertexBuffer corners;
    buildFrameVertices(store, corners);

    // Saved as the data file is, so a failed write leaves no half OBJ behind.
    std::ostringstream obj;
    writeFrameObj(obj, corners, store.triangles, "frame " + std::to_string(options.frame) + " of " + store.dataPath);
    const std::string text = obj.str();
    const SaveResult saved =
        saveFileBytes(options.objPath, reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
    if (saved.error >= 0) {
        err << fileErrorText(saved.error) << ": " << options.objPath << '\n';
        return ExitFileError;
    }
    out << "frame " << options.frame << ": " << corners.size() / kFloatsPerFace << " faces written to "
        << options.objPath << '\n';
    return ExitDone;
}
