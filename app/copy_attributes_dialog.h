#pragma once
// Edit > Copy Attributes From...: how the open model's faces match a
// reference, told before anything is copied: the summary, the mirror choice
// (which the user may change; a faces export matches by face number and has
// none), every face left unmatched, and the weapon triangle the reference has
// and the model lacks, with a box to add it or the reason it cannot be.

#include "copy_plan.h"
#include "model_store.h"

#include <wx/dialog.h>

#include <vector>

class wxCheckBox;
class wxListBox;
class wxStaticText;

class CCopyAttributesDialog : public wxDialog {
public:
    // frame: the frame compared, held by both models (for a geometry match).
    CCopyAttributesDialog(wxWindow* parent, const ModelStore& target, const CopySource& source, std::size_t frame);

    const CopyPlan& plan() const { return plan_; }
    const MirroredMatching& matching() const { return plan_.match; }
    // The check box's command: matched again, mirrored or as chosen by itself.
    void SetMirrored(bool mirrored);
    // The weapon box's command; only a triangle that can be added is added.
    void SetAddWeapon(bool add);
    bool addsWeapon() const;
    wxString summaryText() const;
    // Empty for a faces export.
    wxString mirrorText() const;
    // The weapon triangle the model lacks, and what OK does about it; empty
    // when the reference has none to give.
    wxString weaponText() const;
    bool weaponOffered() const;
    // The unmatched list's rows: "17: no reference face on its corners",
    // then a faces export's lines that were not laid on.
    std::vector<wxString> unmatchedRows() const;

private:
    void Rematch(MirrorChoice choice);

    const ModelStore& target_;
    const CopySource& source_;
    std::size_t frame_;
    CopyPlan plan_;
    wxStaticText* summary_ = nullptr;
    wxStaticText* mirror_ = nullptr;
    wxCheckBox* mirrorBox_ = nullptr;
    wxStaticText* weapon_ = nullptr;
    wxCheckBox* weaponBox_ = nullptr;
    wxListBox* unmatched_ = nullptr;
};
