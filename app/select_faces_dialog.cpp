/*
 * Builds a modal dialog on the stack, fills its controls from the caller's choice, and writes the
 * controls back only after OK. The radio box decides which of the three value controls is enabled
 * and which one is read at the end. The style and flag lists come from constant tables, where a
 * row's position in the table is its position in the control.
 */
#include "select_faces_dialog.h"

#include "command_ids.h"
#include "face_attributes.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/dialog.h>
#include <wx/radiobox.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>

#include <iterator>

namespace {

// The styles the F/X dialog offers, in its order.
constexpr int kStyles[] = {0, 1, 2, 3, 4, 8};
struct FlagChoice {
    const char* text;
    int mask;
};
constexpr FlagChoice kFlags[] = {
    {"Unlit", kFlagUnlit}, {"Flat", kFlagFlat}, {"Env. Mapped", kFlagEnvMapped}, {"No Smoothing", kFlagNoSmoothing}};

// Position of value in the table. One that is not there gives 0, so the list opens on its first
// row: style 8 gives 5, style 5 gives 0.
int indexOf(const int* values, std::size_t count, int value)
{
    for (std::size_t i = 0; i < count; ++i)
        if (values[i] == value)
            return static_cast<int>(i);
    return 0;
}

} // namespace

int showSelectFacesDialog(wxWindow* parent, SelectFacesChoice& choice)
{
    wxDialog dialog(parent, wxID_ANY, "Select Faces");
    // The order is tied to FaceFilter::Kind: the selected index is cast to and from it, and
    // enableValues tests 0, 1 and 2. Reordering one means changing the others.
    const wxString kinds[] = {"&Material number", "&Style", "&Flag"};
    auto* kind = new wxRadioBox(&dialog, IDC_SELECT_KIND, "Select the faces with this", wxDefaultPosition,
                                wxDefaultSize, static_cast<int>(std::size(kinds)), kinds, 1, wxRA_SPECIFY_COLS);
    auto* material = new wxSpinCtrl(&dialog, IDC_SELECT_MATERIAL, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                                    wxSP_ARROW_KEYS, 0, 255, 0);
    auto* style = new wxChoice(&dialog, IDC_SELECT_STYLE);
    for (int value : kStyles)
        style->Append(styleText(static_cast<std::uint8_t>(value)));
    auto* flag = new wxChoice(&dialog, IDC_SELECT_FLAG);
    int flagIndex = 0;
    for (std::size_t i = 0; i < std::size(kFlags); ++i) {
        flag->Append(kFlags[i].text);
        // Compared whatever the filter's kind is; the match is used further down only if the kind
        // is Flag, since a material number or style may equal a mask by chance.
        if (kFlags[i].mask == choice.filter.value)
            flagIndex = static_cast<int>(i);
    }
    auto* add = new wxCheckBox(&dialog, IDC_SELECT_ADD, "&Add to the selection");

    kind->SetSelection(static_cast<int>(choice.filter.kind));
    material->SetValue(choice.filter.kind == FaceFilter::Kind::Material ? choice.filter.value : 0);
    style->SetSelection(choice.filter.kind == FaceFilter::Kind::Style
                            ? indexOf(kStyles, std::size(kStyles), choice.filter.value)
                            : 0);
    flag->SetSelection(choice.filter.kind == FaceFilter::Kind::Flag ? flagIndex : 0);
    add->SetValue(choice.addToSelection);
    // Captures the control pointers by value, so the copy held by the radio handler stays usable
    // after this lambda's own scope; the dialog owns the controls.
    auto enableValues = [=] {
        material->Enable(kind->GetSelection() == 0);
        style->Enable(kind->GetSelection() == 1);
        flag->Enable(kind->GetSelection() == 2);
    };
    // Run once by hand, because SetSelection on a radio box sends no event.
    enableValues();
    kind->Bind(wxEVT_RADIOBOX, [=](wxCommandEvent&) { enableValues(); });

    auto* values = new wxFlexGridSizer(2, wxSize(8, 6));
    values->Add(kind, 0, wxEXPAND);
    auto* fields = new wxBoxSizer(wxVERTICAL);
    // Takes up the spare height beside the radio box, which pushes the three controls to the
    // bottom.
    fields->AddStretchSpacer();
    fields->Add(material, 0, wxEXPAND | wxBOTTOM, 6);
    fields->Add(style, 0, wxEXPAND | wxBOTTOM, 6);
    fields->Add(flag, 0, wxEXPAND);
    values->Add(fields, 1, wxEXPAND);
    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(values, 0, wxALL | wxEXPAND, 10);
    top->Add(add, 0, wxLEFT | wxRIGHT, 10);
    top->Add(dialog.CreateStdDialogButtonSizer(wxOK | wxCANCEL), 0, wxALL | wxEXPAND, 10);
    dialog.SetSizerAndFit(top);
    dialog.CentreOnParent();

    const int result = dialog.ShowModal();
    if (result != wxID_OK)
        return result;
    // The controls live as long as the dialog, so they are read before returning. On any other
    // result choice is left as it came.
    choice.filter.kind = static_cast<FaceFilter::Kind>(kind->GetSelection());
    switch (choice.filter.kind) {
    case FaceFilter::Kind::Material:
        choice.filter.value = material->GetValue();
        break;
    case FaceFilter::Kind::Style:
        // A choice control with nothing selected reports -1; the maximum turns that into the first
        // row.
        choice.filter.value = kStyles[std::max(0, style->GetSelection())];
        break;
    case FaceFilter::Kind::Flag:
        choice.filter.value = kFlags[std::max(0, flag->GetSelection())].mask;
        break;
    }
    choice.addToSelection = add->GetValue();
    return result;
}
