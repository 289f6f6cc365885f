/*
 * Answers the editor's file dialogs from stored paths and keeps error texts until printErrors
 * writes them; openModel runs an open through it and grades the result.
 */
#include "cli_ui.h"

#include "model_files.h"

#include <utility>

CliUi::CliUi(std::string openPath, std::optional<std::string> savePath)
    : openPath_(std::move(openPath)), savePath_(std::move(savePath))
{
}

std::optional<std::string> CliUi::chooseOpenPath()
{
    return openPath_;
}

std::optional<std::string> CliUi::chooseSavePath()
{
    return savePath_;
}

SaveAnswer CliUi::askSaveChanges()
{
    return SaveAnswer::Cancel;
}

// Both lists grow together, so one index finds a text and its path.
void CliUi::showFileError(const std::string& text, const std::string& path)
{
    errors_.push_back(text);
    errorPaths_.push_back(path);
}

void CliUi::printErrors(std::ostream& err)
{
    // printed_ outlives the call: after three errors, the next call starts at index 3.
    for (; printed_ < errors_.size(); ++printed_)
        err << errors_[printed_] << (errorPaths_[printed_].empty() ? "" : ": " + errorPaths_[printed_]) << '\n';
}

OpenResult openModel(ModelStore& store, CliUi& ui, DataFileAccess access, FrameReading frames)
{
    if (openPair(store, ui, access, frames) != OpenOutcome::Opened)
        return OpenResult::Failed;
    // Asked first, so that what isIncomplete reports afterwards can be put down to the animation
    // file.
    if (store.dataFileIncomplete())
        return OpenResult::Incomplete;
    return store.isIncomplete() ? OpenResult::AnimationShort : OpenResult::Complete;
}
