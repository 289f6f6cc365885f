#pragma once
// Edit > Copy Attributes From...: how the open model's faces match a
// reference pair's, told before anything is copied: the summary, the mirror
// choice (which the user may change) and every face left unmatched.

#include "face_matching.h"
#include "model_store.h"

#include <wx/dialog.h>

#include <vector>

class wxCheckBox;
class wxListBox;
class wxStaticText;

class CCopyAttributesDialog : public wxDialog {
public:
    // frame: the frame compared, held by both models.
    CCopyAttributesDialog(wxWindow* parent, const ModelStore& target, const ModelStore& reference, std::size_t frame);

    const MirroredMatching& matching() const { return matching_; }
    // The check box's command: matched again, mirrored or as chosen by itself.
    void SetMirrored(bool mirrored);
    wxString summaryText() const;
    wxString mirrorText() const;
    // The unmatched list's rows: "17: no reference face on its corners".
    std::vector<wxString> unmatchedRows() const;

private:
    void Rematch(MirrorChoice choice);

    const ModelStore& target_;
    const ModelStore& reference_;
    std::size_t frame_;
    MirroredMatching matching_;
    bool mirrorGiven_ = false;
    wxStaticText* summary_ = nullptr;
    wxStaticText* mirror_ = nullptr;
    wxCheckBox* mirrorBox_ = nullptr;
    wxListBox* unmatched_ = nullptr;
};
