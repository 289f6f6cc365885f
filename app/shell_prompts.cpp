#include "shell_prompts.h"

#include <wx/filedlg.h>
#include <wx/msgdlg.h>
#include <wx/utils.h>

int WxShellPrompts::runFileDialog(wxFileDialog& dialog)
{
    return dialog.ShowModal();
}

int WxShellPrompts::showMessage(wxWindow* owner, const wxString& text, const wxString& caption, long style)
{
    return wxMessageBox(text, caption, style, owner);
}

void WxShellPrompts::openWebPage(const wxString& address)
{
    wxLaunchDefaultBrowser(address);
}
