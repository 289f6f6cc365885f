/*
 * Opens a pair read-only with its frame reading skipped, sends the load messages to err, and
 * prints the face listing only if opening neither failed nor stopped part-way.
 */
#include "cli_ui.h"
#include "commands.h"
#include "exit_status.h"

int runFaces(const FacesOptions& options, std::ostream& out, std::ostream& err)
{
    ModelStore store;
    CliUi ui(options.model);
    const OpenResult opened = openModel(store, ui, DataFileAccess::ReadOnly, FrameReading::Skip);
    ui.printErrors(err);
    if (opened == OpenResult::Failed || opened == OpenResult::Incomplete)
        return ExitFileError;
    printFaceTable(out, store.triangles, store.faceCount(), options.format);
    return ExitDone;
}
