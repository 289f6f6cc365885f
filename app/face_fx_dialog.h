#pragma once
// The face properties ("F/X") dialog: shows a merged FaceEditState and hands
// back the edited one. The object lives as long as the main window; its
// window is made anew by every DoModal.

#include "face_attributes.h"

class wxDialog;
class wxSpinButton;
class wxTextCtrl;
class wxWindow;

class CFaceFxDialog {
public:
    // wxID_OK or wxID_CANCEL; after wxID_OK editState holds the choice.
    int DoModal(wxWindow* parent);

    // Flags and material start at 0; style comes from the first merge.
    FaceEditState editState;

private:
    void OnInitDialog(wxDialog& dialog);
    void OnOK(wxDialog& dialog);
    void FitSpinBesideEdit(wxDialog& dialog);
    // Shows radio button choice (0 ... 5) selected and the others not; -1: none.
    void ShowRadio(wxDialog& dialog, int choice);
    void ShowSpinPosition(wxTextCtrl& edit, const wxSpinButton& spin);
};
