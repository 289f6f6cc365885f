#include "cli_ui.h"
#include "commands.h"
#include "exit_status.h"
#include "import_script.h"
#include "package_choice.h"
#include "path_names.h"
#include "usage_error.h"

namespace {

// A script is written for a model whose faces were all read: one that stopped
// loading part-way would give it the materials of the faces read so far. An
// animation file that stops early is told on stderr, as faces and set tell it.
bool openWhole(ModelStore& store, CliUi& ui, std::ostream& err)
{
    const OpenResult opened = openModel(store, ui, DataFileAccess::ReadOnly, FrameReading::Skip);
    ui.printErrors(err);
    return opened == OpenResult::Complete || opened == OpenResult::AnimationShort;
}

std::string meshList(const ModelStore& store)
{
    std::string list;
    for (const PackageInfo& mesh : store.packageMeshes)
        list += (list.empty() ? "" : ", ") + mesh.meshName;
    return list;
}

} // namespace

int runSeq(const SeqOptions& options, std::ostream& out, std::ostream& err)
{
    ModelStore store;
    CliUi ui(options.model);
    if (!openWhole(store, ui, err))
        return ExitFileError;
    if (!store.package.found()) {
        err << "No import script in the package's Classes folder names " << store.dataPath << '\n';
        return ExitFileError;
    }
    if (options.mesh) {
        const std::optional<std::size_t> index = packageMeshNamed(store, *options.mesh);
        if (!index)
            return reportUsageError(err, "seq", "--mesh " + *options.mesh + ": the package imports this pair as " +
                                                    meshList(store));
        choosePackageMesh(store, *index);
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
    for (const std::string& path : {store.dataPath, store.animPath})
        if (!writableValue(std::string(fileNameOf(path)))) {
            err << "A script cannot name a file whose name holds a quote or a line break; rename it: " << path
                << '\n';
            return ExitFileError;
        }
    if (store.package.found())
        err << "note: " << store.package.scriptPath << " already imports this pair\n";
    writeImportScript(out, store);
    return ExitDone;
}
