#include "shell_prompts.h"

#include <wx/filedlg.h>
#include <wx/msgdlg.h>
#include <wx/utils.h>

std::optional<wxString> WxShellPrompts::chooseFile(wxFileDialog& dialog)
{
    if (dialog.ShowModal() != wxID_OK)
        return std::nullopt;
    return dialog.GetPath();
}

int WxShellPrompts::showMessage(wxWindow* owner, const wxString& text, const wxString& caption, long style)
{
    return wxMessageBox(text, caption, style, owner);
}

void WxShellPrompts::openWebPage(const wxString& address)
{
    wxLaunchDefaultBrowser(address);
}
