#include "cli_ui.h"
#include "commands.h"
#include "exit_status.h"
#include "import_script.h"

namespace {

// Opens the pair for its paths and package; a model that stopped loading
// part-way still has both.
bool openForScript(ModelStore& store, CliUi& ui, std::ostream& err)
{
    if (openModel(store, ui) != OpenResult::Failed)
        return true;
    ui.printErrors(err);
    return false;
}

} // namespace

int runSeq(const ModelOptions& options, std::ostream& out, std::ostream& err)
{
    ModelStore store;
    CliUi ui(options.model);
    if (!openForScript(store, ui, err))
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
    if (!openForScript(store, ui, err))
        return ExitFileError;
    if (store.package.found())
        err << "note: " << store.package.scriptPath << " already imports this pair\n";
    writeImportScript(out, store);
    return ExitDone;
}
