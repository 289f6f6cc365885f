#include "cli_ui.h"

#include "file_io.h"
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

void CliUi::showFileError(const std::string& text, const std::string& path)
{
    errors_.push_back(text);
    errorPaths_.push_back(path);
}

void CliUi::exitProcess(int)
{
    exitRequested_ = true;
}

void CliUi::printErrors(std::ostream& err)
{
    for (; printed_ < errors_.size(); ++printed_)
        err << errors_[printed_] << (errorPaths_[printed_].empty() ? "" : ": " + errorPaths_[printed_]) << '\n';
}

bool isFileOfPair(const std::string& model, const std::string& path)
{
    const PairPaths pair = derivePairPaths(model);
    return sameFile(path, pair.dataPath) || sameFile(path, pair.animPath);
}

OpenResult openModel(ModelStore& store, CliUi& ui, DataFileAccess access, FrameReading frames)
{
    openPair(store, ui, access, frames);
    if (ui.exitRequested())
        return OpenResult::Failed;
    if (store.dataFileIncomplete())
        return OpenResult::Incomplete;
    return store.isIncomplete() ? OpenResult::AnimationShort : OpenResult::Complete;
}
