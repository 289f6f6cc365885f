#include "about_dialog.h"

#include "command_ids.h"
#include "shell_prompts.h"

#include <wx/bmpbuttn.h>
#include <wx/dialog.h>
#include <wx/xrc/xmlres.h>

#include <algorithm>

const char* const gameWebPage = POLYVANE_GAME_WEB_PAGE;

int CAboutDialog::DoModal(wxWindow* parent)
{
    wxDialog dialog;
    if (!wxXmlResource::Get()->LoadDialog(&dialog, parent, "IDD_ABOUTBOX"))
        return wxID_CANCEL;

    // The button takes its picture's size; the box grows to show all of it.
    auto* picture = static_cast<wxBitmapButton*>(dialog.FindWindow(IDC_WEB_BUTTON));
    picture->SetBitmapPressed(wxXmlResource::Get()->LoadBitmap("UPUSHD"));
    picture->SetSize(picture->GetBitmapLabel().GetSize());
    const wxRect area = picture->GetRect();
    const wxSize client = dialog.GetClientSize();
    const int margin = dialog.ConvertDialogToPixels(wxSize(7, 7)).x;
    dialog.SetClientSize(std::max(client.x, area.GetRight() + 1 + margin),
                         std::max(client.y, area.GetBottom() + 1 + margin));
    dialog.CentreOnParent();

    // A picture, not a control to tab to: no focus, so no focus rectangle on it.
    picture->SetCanFocus(false);
    dialog.Bind(wxEVT_BUTTON, [this, &dialog](wxCommandEvent&) { OnWebButton(&dialog); }, IDC_WEB_BUTTON);
    dialog.FindWindow(wxID_OK)->SetFocus();
    return dialog.ShowModal();
}

void CAboutDialog::OnWebButton(wxWindow* box)
{
    showWebPage(prompts_, box, gameWebPage);
}
