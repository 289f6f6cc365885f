#pragma once
// The points where the shell waits on the user or hands off to the desktop:
// file dialogs, message boxes, the browser. The real forms are wx's; tests
// script them.

#include <wx/string.h>

class wxFileDialog;
class wxWindow;

class ShellPrompts {
public:
    virtual ~ShellPrompts() = default;

    // Runs the dialog modally; wxID_OK leaves the choice in it (GetPath).
    virtual int runFileDialog(wxFileDialog& dialog) = 0;
    // A modal message box; returns wxYES, wxNO, wxCANCEL or wxOK.
    virtual int showMessage(wxWindow* owner, const wxString& text, const wxString& caption, long style) = 0;
    virtual void openWebPage(const wxString& address) = 0;
};

class WxShellPrompts : public ShellPrompts {
public:
    int runFileDialog(wxFileDialog& dialog) override;
    int showMessage(wxWindow* owner, const wxString& text, const wxString& caption, long style) override;
    void openWebPage(const wxString& address) override;
};
