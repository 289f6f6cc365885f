#pragma once
// What the file commands need of the windows. The main window implements it;
// tests script it.

#include <optional>
#include <string>

enum class SaveAnswer { Yes, No, Cancel };

class EditorUi {
public:
    virtual ~EditorUi() = default;

    // The Open dialog; nothing when the user cancelled it.
    virtual std::optional<std::string> chooseOpenPath() = 0;
    // The Save As dialog; nothing when the user cancelled it.
    virtual std::optional<std::string> chooseSavePath() = 0;
    // "Do you want to save?"
    virtual SaveAnswer askSaveChanges() = 0;
    // "PATH already exists. Do you want to replace it?", for a file a save
    // writes besides the one the user chose; true for Yes. A user interface
    // that cannot ask leaves the file alone.
    virtual bool confirmReplace(const std::string& /*path*/) { return false; }
    // A file error's text in the "Polyvane Error" box, with the path it
    // concerns (empty when it concerns no one file); returns once dismissed.
    virtual void showFileError(const std::string& text, const std::string& path) = 0;
    virtual void setTitle(const std::string& title) = 0;
    virtual void refreshFaceList() = 0;
    virtual void stopPlayback() = 0;
};
