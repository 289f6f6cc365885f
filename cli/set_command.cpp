#include "cli_ui.h"
#include "commands.h"
#include "exit_status.h"
#include "file_error.h"
#include "model_files.h"
#include "usage_error.h"

int runSet(const SetOptions& options, std::ostream& out, std::ostream& err)
{
    if (options.output && isFileOfPair(derivePairPaths(options.model), *options.output))
        return reportUsageError(err, "set",
                                "--output names a file of the model pair: leave --output out to write the data file "
                                "in place");
    ModelStore store;
    CliUi ui(options.model, options.output);
    // Saving in place needs a writable data file; writing elsewhere does not.
    const OpenResult opened =
        openModel(store, ui, options.output ? DataFileAccess::ReadOnly : DataFileAccess::ReadWrite,
                  FrameReading::Skip);
    // Refused before editing, so a dry run tells the same as a real one.
    if (opened == OpenResult::Incomplete)
        reportFileError(ui, ErrIncompleteModel, store.dataPath);
    ui.printErrors(err);
    if (opened == OpenResult::Failed || opened == OpenResult::Incomplete)
        return ExitFileError;

    const FaceSelection selection = selectFaces(options.faces, store.triangles, store.faceCount());
    if (selection.outOfRange)
        return reportUsageError(err, "set",
                                "face " + std::to_string(*selection.outOfRange) + " is out of range: the model has " +
                                    std::to_string(store.faceCount()) + " faces");

    const std::size_t changed = applyAttributeEdit(options.edit, store.triangles, selection.faces);
    const std::string counts =
        std::to_string(changed) + " of " + std::to_string(selection.faces.size()) + " selected faces";
    if (options.dryRun) {
        out << counts << " would change (dry run, nothing written)\n";
        return ExitDone;
    }

    // Without --output an edit that changes nothing leaves the file alone.
    const std::size_t loadErrors = ui.errors().size();
    if (options.output)
        saveModelAs(store, ui);
    else if (changed != 0)
        saveModel(store, ui);
    // A short animation file was told at the load; only a failed save fails the run.
    if (ui.errors().size() > loadErrors) {
        ui.printErrors(err);
        return ExitFileError;
    }
    if (options.output || changed != 0)
        out << counts << " changed, written to " << options.output.value_or(store.dataPath) << '\n';
    else
        out << counts << " changed, nothing written\n";
    return ExitDone;
}
