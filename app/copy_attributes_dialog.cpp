/*
 * Builds the dialog's controls and keeps one CopyPlan, from which the labels, boxes and list are
 * filled. Rematch is the one place that makes the plan and refreshes the controls: the constructor
 * runs it with the automatic choice, and the mirror box's command runs it again. The text methods
 * only read the plan, so they hold true for the latest match. Target and source are kept by
 * reference and must outlive the dialog; neither is changed here.
 */
#include "copy_attributes_dialog.h"

#include "match_summary.h"

#include <wx/checkbox.h>
#include <wx/listbox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <string>

CCopyAttributesDialog::CCopyAttributesDialog(wxWindow* parent, const ModelStore& target, const CopySource& source,
                                             std::size_t frame)
    : wxDialog(parent, wxID_ANY, "Copy Attributes From"), target_(target), source_(source), frame_(frame)
{
    auto* column = new wxBoxSizer(wxVERTICAL);
    summary_ = new wxStaticText(this, wxID_ANY, wxString());
    mirror_ = new wxStaticText(this, wxID_ANY, wxString());
    mirrorBox_ = new wxCheckBox(this, wxID_ANY, "&Mirrored (X negated, corners B and C swapped)");
    weapon_ = new wxStaticText(this, wxID_ANY, wxString());
    weaponBox_ = new wxCheckBox(this, wxID_ANY, "Add the &weapon triangle");
    unmatched_ = new wxListBox(this, wxID_ANY, wxDefaultPosition, wxSize(360, 160));
    column->Add(summary_, 0, wxALL, 8);
    column->Add(mirror_, 0, wxLEFT | wxRIGHT | wxBOTTOM, 8);
    column->Add(mirrorBox_, 0, wxLEFT | wxRIGHT | wxBOTTOM, 8);
    column->Add(weapon_, 0, wxLEFT | wxRIGHT | wxBOTTOM, 8);
    column->Add(weaponBox_, 0, wxLEFT | wxRIGHT | wxBOTTOM, 8);
    column->Add(new wxStaticText(this, wxID_ANY, "Unmatched faces, left as they are:"), 0, wxLEFT | wxRIGHT, 8);
    column->Add(unmatched_, 1, wxEXPAND | wxALL, 8);
    column->Add(new wxStaticText(this, wxID_ANY, "OK copies the style, flags and material of every matched face."), 0,
                wxLEFT | wxRIGHT, 8);
    column->Add(CreateButtonSizer(wxOK | wxCANCEL), 0, wxEXPAND | wxALL, 8);
    // A faces export matches by face number: there is no mirror to choose, and no geometry to give a triangle.
    mirror_->Show(!source.byFaceNumber);
    mirrorBox_->Show(!source.byFaceNumber);
    mirrorBox_->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent& event) { SetMirrored(event.IsChecked()); });
    // Checked by default, as the command line's restore adds it by default.
    weaponBox_->SetValue(true);
    // Rematch writes to the controls made above, so it cannot run sooner. No sizer is set yet, so
    // it skips its own fitting and SetSizerAndFit does the first one.
    Rematch(MirrorChoice::Auto);
    SetSizerAndFit(column);
}

void CCopyAttributesDialog::SetMirrored(bool mirrored)
{
    // Clearing the box asks for the automatic choice, and Rematch then sets the box to what that
    // choice turned out to be.
    Rematch(mirrored ? MirrorChoice::Mirrored : MirrorChoice::Auto);
}

void CCopyAttributesDialog::SetAddWeapon(bool add)
{
    weaponBox_->SetValue(add);
}

bool CCopyAttributesDialog::addsWeapon() const
{
    // The plan is tested as well as the box, because the box is ticked from the start and keeps
    // its tick while it is hidden.
    return plan_.weapon && weaponBox_->GetValue();
}

bool CCopyAttributesDialog::weaponOffered() const
{
    return plan_.weapon.has_value();
}

void CCopyAttributesDialog::Rematch(MirrorChoice choice)
{
    plan_ = planCopy(target_, source_, frame_, choice);
    // Under Auto the outcome is known only now. SetValue sends no check box event, so this does
    // not lead back into SetMirrored.
    mirrorBox_->SetValue(plan_.match.mirrored);
    summary_->SetLabel(summaryText());
    mirror_->SetLabel(mirrorText());
    weapon_->SetLabel(weaponText());
    // The text appears when the reference has a weapon triangle the model lacks, the box only when
    // that triangle can be added. A refusal is therefore shown as text alone.
    weapon_->Show(plan_.missingWeapon.has_value());
    weaponBox_->Show(plan_.weapon.has_value());
    unmatched_->Clear();
    for (const wxString& row : unmatchedRows())
        unmatched_->Append(row);
    if (GetSizer())
        GetSizer()->Fit(this);
    Layout();
}

wxString CCopyAttributesDialog::summaryText() const
{
    return wxString::FromUTF8(matchSummaryText(plan_.match.matching.counts, plan_.match.matching.faces.size()));
}

wxString CCopyAttributesDialog::mirrorText() const
{
    if (source_.byFaceNumber)
        return wxString();
    return wxString::FromUTF8(asSentence(mirrorChoiceText(plan_.match, plan_.mirrorGiven)));
}

wxString CCopyAttributesDialog::weaponText() const
{
    if (!plan_.missingWeapon)
        return wxString();
    const std::string has = "Weapon triangle: reference face " + std::to_string(*plan_.missingWeapon) +
                            ", the model has none";
    if (!plan_.weapon)
        return wxString::FromUTF8(has + ": not added, " + plan_.weaponRefusal);
    // Faces are numbered from 0, so the present count is the new face's number: a model of 120
    // triangles would get face 120.
    return wxString::FromUTF8(has + ": it can be added as face " + std::to_string(target_.triangles.size()) +
                              " on three new vertices");
}

std::vector<wxString> CCopyAttributesDialog::unmatchedRows() const
{
    std::vector<wxString> rows;
    const std::vector<FaceMatch>& faces = plan_.match.matching.faces;
    for (std::size_t f = 0; f < faces.size(); ++f)
        if (faces[f].kind != MatchKind::Matched) {
            // A faces export has no corners to compare, so its two ways of failing get their own
            // words here in place of matchKindText's.
            const char* why = source_.byFaceNumber ? (faces[f].kind == MatchKind::Ambiguous ? "listed twice in the faces export"
                                                                                            : "no row with the same vertex numbers")
                                                   : matchKindText(faces[f].kind);
            rows.push_back(wxString::FromUTF8(std::to_string(f) + ": " + why));
        }
    for (const std::string& note : source_.faces.notes)
        rows.push_back(wxString::FromUTF8("Faces export " + note));
    return rows;
}
