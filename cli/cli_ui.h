#pragma once
// The file commands' window side for a run without windows: the Open dialog
// answers with the path from the command line, Save As with the chosen output,
// error boxes are collected.

#include "editor_ui.h"
#include "model_files.h"
#include "model_store.h"

#include <optional>
#include <ostream>
#include <string>
#include <vector>

class CliUi : public EditorUi {
public:
    explicit CliUi(std::string openPath, std::optional<std::string> savePath = std::nullopt);

    std::optional<std::string> chooseOpenPath() override;
    std::optional<std::string> chooseSavePath() override;
    // Only asked about a modified model, which a run never opens over.
    SaveAnswer askSaveChanges() override;
    void showFileError(const std::string& text, const std::string& path) override;
    void setTitle(const std::string&) override {}
    void refreshFaceList() override {}
    void stopPlayback() override {}

    // The error boxes' texts, in the order shown.
    const std::vector<std::string>& errors() const { return errors_; }
    // One line per error box not printed before, in the order shown, each
    // naming its path.
    void printErrors(std::ostream& err);

private:
    std::string openPath_;
    std::optional<std::string> savePath_;
    std::vector<std::string> errors_;
    std::vector<std::string> errorPaths_;
    std::size_t printed_ = 0;
};

enum class OpenResult { Complete, AnimationShort, Incomplete, Failed };

// File > Open on the path the UI was made with. Failed: a file of the pair
// could not be opened. Incomplete: the data file was not read whole, and the
// store holds what was read before the load stopped. AnimationShort: the data
// file was read whole, the animation file not: the faces may be listed,
// edited and saved, the frames held drawn. The texts the load reported are in
// ui.errors().
// Only a command that saves asks for the data file to be writable, and only
// one that shows a frame needs the frames held.
OpenResult openModel(ModelStore& store, CliUi& ui, DataFileAccess access = DataFileAccess::ReadOnly,
                     FrameReading frames = FrameReading::Hold);
