#include "copy_attributes_dialog.h"

#include "match_summary.h"
#include "model_matching.h"

#include <wx/checkbox.h>
#include <wx/listbox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <string>

CCopyAttributesDialog::CCopyAttributesDialog(wxWindow* parent, const ModelStore& target, const ModelStore& reference,
                                             std::size_t frame)
    : wxDialog(parent, wxID_ANY, "Copy Attributes From"), target_(target), reference_(reference), frame_(frame)
{
    auto* column = new wxBoxSizer(wxVERTICAL);
    summary_ = new wxStaticText(this, wxID_ANY, wxString());
    mirror_ = new wxStaticText(this, wxID_ANY, wxString());
    mirrorBox_ = new wxCheckBox(this, wxID_ANY, "&Mirrored (X negated, corners B and C swapped)");
    unmatched_ = new wxListBox(this, wxID_ANY, wxDefaultPosition, wxSize(360, 160));
    column->Add(summary_, 0, wxALL, 8);
    column->Add(mirror_, 0, wxLEFT | wxRIGHT | wxBOTTOM, 8);
    column->Add(mirrorBox_, 0, wxLEFT | wxRIGHT | wxBOTTOM, 8);
    column->Add(new wxStaticText(this, wxID_ANY, "Unmatched faces, left as they are:"), 0, wxLEFT | wxRIGHT, 8);
    column->Add(unmatched_, 1, wxEXPAND | wxALL, 8);
    column->Add(new wxStaticText(this, wxID_ANY, "OK copies the style, flags and material of every matched face."), 0,
                wxLEFT | wxRIGHT, 8);
    column->Add(CreateButtonSizer(wxOK | wxCANCEL), 0, wxEXPAND | wxALL, 8);
    SetSizerAndFit(column);
    mirrorBox_->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent& event) { SetMirrored(event.IsChecked()); });
    Rematch(MirrorChoice::Auto);
}

void CCopyAttributesDialog::SetMirrored(bool mirrored)
{
    mirrorGiven_ = mirrored;
    Rematch(mirrored ? MirrorChoice::Mirrored : MirrorChoice::Auto);
}

void CCopyAttributesDialog::Rematch(MirrorChoice choice)
{
    // Both hold the frame: the editor checked before it opened the dialog.
    matching_ = *matchModels(target_, reference_, frame_, choice);
    mirrorBox_->SetValue(matching_.mirrored);
    summary_->SetLabel(summaryText());
    mirror_->SetLabel(mirrorText());
    unmatched_->Clear();
    for (const wxString& row : unmatchedRows())
        unmatched_->Append(row);
    Layout();
}

wxString CCopyAttributesDialog::summaryText() const
{
    return wxString::FromUTF8(matchSummaryText(matching_.matching.counts, matching_.matching.faces.size()));
}

wxString CCopyAttributesDialog::mirrorText() const
{
    std::string text = mirrorChoiceText(matching_, mirrorGiven_);
    text[0] = static_cast<char>(text[0] - 'a' + 'A');
    return wxString::FromUTF8(text);
}

std::vector<wxString> CCopyAttributesDialog::unmatchedRows() const
{
    std::vector<wxString> rows;
    const std::vector<FaceMatch>& faces = matching_.matching.faces;
    for (std::size_t f = 0; f < faces.size(); ++f)
        if (faces[f].kind != MatchKind::Matched)
            rows.push_back(wxString::FromUTF8(std::to_string(f) + ": " + matchKindText(faces[f].kind)));
    return rows;
}
