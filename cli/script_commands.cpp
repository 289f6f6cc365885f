#include "cli_ui.h"
#include "commands.h"
#include "exit_status.h"
#include "import_script.h"

namespace {

// A script is written for a whole model only: one that stopped loading
// part-way would give it the materials of the faces read so far.
bool openWhole(ModelStore& store, CliUi& ui, std::ostream& err)
{
    const OpenResult opened = openModel(store, ui, DataFileAccess::ReadOnly, FrameReading::Skip);
    ui.printErrors(err);
    return opened == OpenResult::Complete;
}

} // namespace

int runSeq(const ModelOptions& options, std::ostream& out, std::ostream& err)
{
    ModelStore store;
    CliUi ui(options.model);
    if (!openWhole(store, ui, err))
        return ExitFileError;
    if (!store.package.found()) {
        err << "No import script in the package's Classes folder names " << store.dataPath << '\n';
        return ExitFileError;
    }
    for (const MeshSequence& sequence : store.package.sequences)
        out << sequenceLine(store.package.meshName, sequence) << '\n';
    return ExitDone;
}

int runUc(const ModelOptions& options, std::ostream& out, std::ostream& err)
{
    ModelStore store;
    CliUi ui(options.model);
    if (!openWhole(store, ui, err))
        return ExitFileError;
    if (store.package.found())
        err << "note: " << store.package.scriptPath << " already imports this pair\n";
    writeImportScript(out, store);
    return ExitDone;
}
