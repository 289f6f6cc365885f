#include "cli_ui.h"
#include "commands.h"
#include "exit_status.h"
#include "info_output.h"
#include "model_report.h"

int runInfo(const InfoOptions& options, std::ostream& out, std::ostream& err)
{
    ModelStore store;
    CliUi ui(options.model);
    // A model that stopped loading part-way is reported on, then fails the run.
    // The report needs the frames' count, not their contents.
    const bool opened = openModel(store, ui, DataFileAccess::ReadOnly, FrameReading::Skip) != OpenResult::Failed;
    ui.printErrors(err);
    if (!opened)
        return ExitFileError;

    const ModelReport report = buildModelReport(store, pairFileSizes(store), ui.errors());
    if (options.json)
        out << infoJson(report).dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
    else
        printInfoText(out, report);
    if (report.stage != LoadStage::Complete)
        return ExitFileError;
    return options.strict && !report.warnings.empty() ? ExitWarnings : ExitDone;
}
