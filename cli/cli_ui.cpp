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

void CliUi::showFileError(const std::string& text)
{
    errors_.push_back(text);
}

void CliUi::exitProcess(int)
{
    exitRequested_ = true;
}

void CliUi::printErrors(std::ostream& err) const
{
    for (const std::string& text : errors_)
        err << text << '\n';
}

OpenResult openModel(ModelStore& store, CliUi& ui, DataFileAccess access)
{
    openPair(store, ui, access);
    if (ui.exitRequested())
        return OpenResult::Failed;
    return store.isIncomplete() ? OpenResult::Incomplete : OpenResult::Complete;
}
