/*
 * Reads a pair with the Open sequence, using a user interface that shows nothing and gathers the
 * error texts, then joins the findings on the model with those on its package's scripts.
 * checkOpenModel gives the same checks to a model already held.
 */
#include "check_run.h"

#include "editor_ui.h"
#include "file_error.h"
#include "model_checks.h"

#include <new>

namespace {

// The Open sequence's window side for a pair read only to be checked.
class CheckUi : public EditorUi {
public:
    // Should a question come up, these answer as a user who cancels.
    std::optional<std::string> chooseOpenPath() override { return std::nullopt; }
    std::optional<std::string> chooseSavePath() override { return std::nullopt; }
    SaveAnswer askSaveChanges() override { return SaveAnswer::Cancel; }
    void showFileError(const std::string& text, const std::string& path) override
    {
        // The text comes first, so checkPair can tell errors apart by how they start.
        errors.push_back(path.empty() ? text : text + ": " + path);
    }
    void setTitle(const std::string&) override {}
    void refreshFaceList() override {}
    void stopPlayback() override {}

    std::vector<std::string> errors;
};

bool startsWith(const std::string& text, const char* start)
{
    return text.rfind(start, 0) == 0;
}

} // namespace

std::vector<Finding> checkHeldModel(const ModelStore& store, const PairSizes& sizes,
                                    const std::vector<ScriptFile>& scripts, const GameProfile& profile)
{
    std::vector<Finding> findings = checkModel(store, sizes, profile);
    std::vector<Finding> fromScripts = checkMeshScripts(scripts, store);
    findings.insert(findings.end(), fromScripts.begin(), fromScripts.end());
    // Sorting waits until both lists are joined, so script findings take their place among the
    // model's.
    sortFindings(findings);
    return findings;
}

std::vector<Finding> checkOpenModel(const ModelStore& store, const GameProfile& profile)
{
    if (!store.modelOpen)
        return {};
    // Without a package mesh there is no folder to look in, and the script checks get an empty
    // list.
    const std::vector<ScriptFile> scripts = store.packageMeshes.empty()
                                                ? std::vector<ScriptFile>()
                                                : readScriptFiles(store.packageMeshes.front().packageFolder);
    return checkHeldModel(store, pairSizesOnDisk(store), scripts, profile);
}

// A map's elements stay put when others are added, so a reference handed out earlier holds through
// later calls. A folder without scripts is remembered too.
const std::vector<ScriptFile>& CheckRun::scriptsOf(const std::string& packageFolder)
{
    auto found = scripts_.find(packageFolder);
    if (found == scripts_.end())
        found = scripts_.emplace(packageFolder, readScriptFiles(packageFolder)).first;
    return found->second;
}

PairCheck CheckRun::checkPair(const PairPaths& pair)
{
    PairCheck check;
    check.pair = pair;
    ModelStore store;
    CheckUi ui;
    if (openPairFiles(store, ui, pair, pair.dataPath, DataFileAccess::ReadOnly, FrameReading::Hold) !=
        OpenOutcome::Opened) {
        check.fileErrors = ui.errors;
        return check;
    }
    // A file cut short is a finding of its own; a failed read or a model too
    // large for the memory leaves nothing to check.
    const PairSizes sizes = pairSizesOnDisk(store);
    // With a file shorter than its header, a read failure is passed over just as an early end is,
    // and the checks go on with the sizes found on disk.
    const bool shortHeader = sizes.data < kMeshHeaderSize || sizes.anim < kAnimHeaderSize;
    for (const std::string& error : ui.errors)
        if (!startsWith(error, fileErrorText(ErrUnexpectedEnd)) &&
            !(shortHeader && startsWith(error, fileErrorText(ErrReadFailed))))
            check.fileErrors.push_back(error);
    if (!check.fileErrors.empty())
        return check;
    // Both branches below name a list that lives on after the statement, so the reference binds
    // without a copy.
    static const std::vector<ScriptFile> kNoScripts;
    const std::vector<ScriptFile>& scripts =
        store.packageMeshes.empty() ? kNoScripts : scriptsOf(store.packageMeshes.front().packageFolder);
    check.findings = checkHeldModel(store, sizes, scripts, profile_);
    return check;
}
