#include "playback_speed_dialog.h"

#include "dialog_keys.h"
#include "playback.h"
#include "view_ids.h"

#include <wx/spinbutt.h>
#include <wx/textctrl.h>
#include <wx/xrc/xmlres.h>

namespace {

// The template's margin, in dialog units.
const wxSize kMargin(7, 7);

// Controls take their natural size where the toolkit's are larger than the
// template's (GTK's up-down is two side-by-side buttons): grow to hold them.
void growToHoldControls(wxDialog& dialog)
{
    wxSize needed = dialog.GetClientSize();
    const wxSize margin = dialog.ConvertDialogToPixels(kMargin);
    for (const wxWindow* child : dialog.GetChildren()) {
        const wxRect rect = child->GetRect();
        needed.IncTo(wxSize(rect.GetRight() + 1 + margin.x, rect.GetBottom() + 1 + margin.y));
    }
    dialog.SetClientSize(needed);
}

} // namespace

bool CPlaybackSpeedDialog::Create(wxWindow* parent)
{
    if (!wxXmlResource::Get()->LoadDialog(this, parent, "IDD_SPEED"))
        return false;
    fpsSpin_ = wxStaticCast(FindWindow(IDC_FPS_SPIN), wxSpinButton);
    fpsEdit_ = wxStaticCast(FindWindow(IDC_FPS_EDIT), wxTextCtrl);
    fpsSpin_->SetRange(kMinFramesPerSecond, kMaxFramesPerSecond);
    growToHoldControls(*this);
    fpsSpin_->Bind(wxEVT_SPIN, &CPlaybackSpeedDialog::OnSpin, this);
    pressDefaultOnEnter(*this, *fpsSpin_);
    // The edit box only shows the rate: OK takes the first focus, so Enter confirms.
    FindWindow(wxID_OK)->SetFocus();
    return true;
}

bool CPlaybackSpeedDialog::TransferDataToWindow()
{
    fpsSpin_->SetValue(fpsValue);
    fpsEdit_->ChangeValue(wxString::Format("%d", fpsValue));
    return true;
}

bool CPlaybackSpeedDialog::TransferDataFromWindow()
{
    long value = 0;
    if (!fpsEdit_->GetValue().ToLong(&value))
        return false;
    fpsValue = static_cast<int>(value);
    return true;
}

// The up-down writes its position into the edit, the only way to change it.
void CPlaybackSpeedDialog::OnSpin(wxSpinEvent& event)
{
    fpsEdit_->ChangeValue(wxString::Format("%d", event.GetPosition()));
}
