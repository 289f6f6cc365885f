/*
 * Loads the F/X dialog from its template, fills it from editState, runs it, and writes the user's
 * choice back. The style goes into editState as soon as a radio button is picked, while the flags
 * and the material are read from the controls only in OnOK. The material edit and its arrows are
 * kept in step both ways: a typed number moves the arrows, and a step rewrites the text.
 */
#include "face_fx_dialog.h"

#include "command_ids.h"
#include "dialog_keys.h"
#include "face_fx_rules.h"

#include <wx/checkbox.h>
#include <wx/dialog.h>
#include <wx/radiobut.h>
#include <wx/spinbutt.h>
#include <wx/textctrl.h>
#include <wx/xrc/xmlres.h>

#include <algorithm>
#include <cstddef>

namespace {

// Runs parallel to kRadioStyles, so the order of both must agree: index 5 is IDC_TYPE_WEAPON here
// and style 8 there.
constexpr int kRadioIds[] = {IDC_TYPE_NORMAL, IDC_TYPE_TWOSIDED, IDC_TYPE_TRANSLUCENT,
                             IDC_TYPE_MASKED, IDC_TYPE_MODULATED, IDC_TYPE_WEAPON};

struct FlagBinding {
    int controlId;
    std::int32_t FaceEditState::*field;
};

// OnInitDialog and OnOK both walk this table, so a flag listed here is both shown and stored.
constexpr FlagBinding kFlagBindings[] = {
    {IDC_FX_ENVMAP, &FaceEditState::envMapped},
    {IDC_FX_FLAT, &FaceEditState::flat},
    {IDC_FX_NOSMOOTH, &FaceEditState::noSmoothing},
    {IDC_FX_UNLIT, &FaceEditState::unlit},
};

// The cast is unchecked: the template must hold the id, and the control must be of the class asked
// for.
template <typename Control>
Control& control(wxDialog& dialog, int id)
{
    return *static_cast<Control*>(dialog.FindWindow(id));
}

} // namespace

int CFaceFxDialog::DoModal(wxWindow* parent)
{
    wxDialog dialog;
    if (!wxXmlResource::Get()->LoadDialog(&dialog, parent, "IDD_FX"))
        return wxID_CANCEL;
    // The controls are filled before the handlers below are bound, so setting them up does not
    // count as the user's input.
    OnInitDialog(dialog);

    for (std::size_t i = 0; i < kRadioStyles.size(); ++i) {
        const int style = kRadioStyles[i];
        dialog.Bind(wxEVT_RADIOBUTTON, [this, style](wxCommandEvent&) { editState.style = style; }, kRadioIds[i]);
    }
    dialog.Bind(wxEVT_BUTTON, [this, &dialog](wxCommandEvent&) { OnOK(dialog); }, wxID_OK);

    auto& edit = control<wxTextCtrl>(dialog, IDC_MATERIAL_EDIT);
    auto& spin = control<wxSpinButton>(dialog, IDC_MATERIAL_SPIN);
    spin.Bind(wxEVT_SPIN, [this, &edit, &spin](wxSpinEvent&) { ShowSpinPosition(edit, spin); });
    pressDefaultOnEnter(dialog, spin);
    // A number typed in the edit: the arrows step on from it.
    edit.Bind(wxEVT_TEXT, [&edit, &spin](wxCommandEvent&) {
        const int typed = readMaterial(edit.GetValue().ToStdString());
        // Text that is no number reads as -1 and leaves the arrows where they were. A typed 300
        // puts them at 255, while the edit goes on showing 300.
        if (typed >= 0)
            spin.SetValue(typed);
    });
    // The arrow keys step the material while the edit has the focus too.
    edit.Bind(wxEVT_KEY_DOWN, [this, &edit, &spin](wxKeyEvent& event) {
        const int step = event.GetKeyCode() == WXK_UP ? 1 : event.GetKeyCode() == WXK_DOWN ? -1 : 0;
        if (step == 0) {
            // Other keys must be passed on, or nothing could be typed in the edit.
            event.Skip();
            return;
        }
        const int position = spin.GetValue() + step;
        // The range is checked by hand, as no spin event is involved. At 255 the Up key does
        // nothing; Down from 0 reaches "Undefined" only if the dialog opened with it, since
        // otherwise the range starts at 0.
        if (position >= spin.GetMin() && position <= spin.GetMax()) {
            spin.SetValue(position);
            ShowSpinPosition(edit, spin);
        }
    });

    return dialog.ShowModal();
}

void CFaceFxDialog::OnInitDialog(wxDialog& dialog)
{
    FitSpinBesideEdit(dialog);

    for (const FlagBinding& flag : kFlagBindings)
        control<wxCheckBox>(dialog, flag.controlId).SetValue(editState.*flag.field != 0);

    // The arrows step from the number shown, whatever the toolkit's own start.
    const MaterialArrows arrows = materialArrows(editState.materialNumber);
    auto& spin = control<wxSpinButton>(dialog, IDC_MATERIAL_SPIN);
    spin.SetRange(arrows.low, arrows.high);
    spin.SetValue(arrows.position);
    control<wxTextCtrl>(dialog, IDC_MATERIAL_EDIT).ChangeValue(materialText(editState.materialNumber));

    // The radio must be shown before the next line replaces the style. A style without a button,
    // such as 5, shows none selected, yet OK without a pick then gives style 0.
    ShowRadio(dialog, styleChoice(editState.style).value_or(-1));
    editState.style = openingStyle(editState.style);

    dialog.FindWindow(wxID_OK)->SetFocus();
}

void CFaceFxDialog::OnOK(wxDialog& dialog)
{
    for (const FlagBinding& flag : kFlagBindings)
        editState.*flag.field = control<wxCheckBox>(dialog, flag.controlId).GetValue() ? 1 : 0;
    editState.materialNumber = readMaterial(control<wxTextCtrl>(dialog, IDC_MATERIAL_EDIT).GetValue().ToStdString());
    dialog.EndModal(wxID_OK);
}

void CFaceFxDialog::ShowRadio(wxDialog& dialog, int choice)
{
    // Selecting the extra button is what leaves the six visible choices unselected. It has no
    // number in command_ids.h, so it is found by its resource name.
    const int id = choice < 0 ? XRCID("IDC_TYPE_NONE") : kRadioIds[choice];
    control<wxRadioButton>(dialog, id).SetValue(true);
}

void CFaceFxDialog::FitSpinBesideEdit(wxDialog& dialog)
{
    // The toolkit's up-down is wider than the template's; keep it right of
    // its edit, as tall as the edit, and the dialog wide enough for both.
    auto& edit = control<wxTextCtrl>(dialog, IDC_MATERIAL_EDIT);
    auto& spin = control<wxSpinButton>(dialog, IDC_MATERIAL_SPIN);
    const wxRect editRect = edit.GetRect();
    const wxSize spinSize(spin.GetBestSize().x, std::max(spin.GetBestSize().y, editRect.height));
    edit.SetSize(editRect.x, editRect.y, editRect.width, spinSize.y);
    // GetRight is the last pixel inside the rectangle, hence the 1: an edit at x 50 and 40 wide
    // ends at 89, and the arrows start at 90.
    spin.SetSize(editRect.GetRight() + 1, editRect.y, spinSize.x, spinSize.y);
    const int margin = dialog.ConvertDialogToPixels(wxSize(7, 7)).x;
    const wxSize client = dialog.GetClientSize();
    dialog.SetClientSize(std::max(client.x, spin.GetRect().GetRight() + 1 + margin), client.y);
}

void CFaceFxDialog::ShowSpinPosition(wxTextCtrl& edit, const wxSpinButton& spin)
{
    // ChangeValue sends no text event, so the edit's handler does not run and set the arrows in
    // turn.
    edit.ChangeValue(materialText(spin.GetValue()));
}
