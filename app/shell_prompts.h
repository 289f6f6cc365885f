#pragma once
// The points where the shell waits on the user or hands off to the desktop:
// file dialogs, message boxes, the browser. The real forms are wx's; tests
// script them.

#include <wx/string.h>

#include <optional>

class wxDirDialog;
class wxFileDialog;
class wxWindow;

class ShellPrompts {
public:
    virtual ~ShellPrompts() = default;

    // Runs the dialog modally: the chosen path, nothing when cancelled.
    virtual std::optional<wxString> chooseFile(wxFileDialog& dialog) = 0;
    // Runs the folder dialog modally: the chosen folder, nothing when cancelled.
    virtual std::optional<wxString> chooseFolder(wxDirDialog& dialog) = 0;
    // A modal message box; returns wxYES, wxNO, wxCANCEL or wxOK.
    virtual int showMessage(wxWindow* owner, const wxString& text, const wxString& caption, long style) = 0;
    // Hands the address to the desktop's browser; false when none could be started.
    virtual bool openWebPage(const wxString& address) = 0;
};

// Opens the address in the browser, or says in a box of ours that it could not.
void showWebPage(ShellPrompts& prompts, wxWindow* owner, const wxString& address);

class WxShellPrompts : public ShellPrompts {
public:
    std::optional<wxString> chooseFile(wxFileDialog& dialog) override;
    std::optional<wxString> chooseFolder(wxDirDialog& dialog) override;
    int showMessage(wxWindow* owner, const wxString& text, const wxString& caption, long style) override;
    bool openWebPage(const wxString& address) override;
};
