/*
 * Carries out the ShellPrompts calls with real dialogs, the platform's message box and the default
 * browser. A dialog closed by anything but OK becomes an empty optional, so callers need not
 * compare result codes.
 */
#include "shell_prompts.h"

#include "platform.h"

#include <wx/dirdlg.h>
#include <wx/filedlg.h>
#include <wx/log.h>
#include <wx/utils.h>

std::optional<wxString> WxShellPrompts::chooseFile(wxFileDialog& dialog)
{
    if (dialog.ShowModal() != wxID_OK)
        return std::nullopt;
    return dialog.GetPath();
}

std::optional<wxString> WxShellPrompts::chooseFolder(wxDirDialog& dialog)
{
    if (dialog.ShowModal() != wxID_OK)
        return std::nullopt;
    return dialog.GetPath();
}

int WxShellPrompts::showMessage(wxWindow* owner, const wxString& text, const wxString& caption, long style)
{
    return showMessageBox(owner, text, caption, style);
}

bool WxShellPrompts::openWebPage(const wxString& address)
{
    // The toolkit's own failure text would come under "Polyvane Error": ours says it instead.
    wxLogNull quiet;
    return wxLaunchDefaultBrowser(address);
}

// Both steps go through prompts, so a scripted one sees the box as well. The message repeats the
// address, which the user can then open by hand.
void showWebPage(ShellPrompts& prompts, wxWindow* owner, const wxString& address)
{
    if (!prompts.openWebPage(address))
        prompts.showMessage(owner, "No web browser could be started to show\n" + address, "Polyvane",
                            wxOK | wxICON_INFORMATION);
}
