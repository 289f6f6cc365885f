#include "cli_ui.h"
#include "commands.h"
#include "exit_status.h"

int runFaces(const FacesOptions& options, std::ostream& out, std::ostream& err)
{
    ModelStore store;
    CliUi ui(options.model);
    if (openModel(store, ui) != OpenResult::Complete) {
        ui.printErrors(err);
        return ExitFileError;
    }
    printFaceTable(out, store.triangles, store.faceCount(), options.format);
    return ExitDone;
}
