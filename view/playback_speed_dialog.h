#pragma once
// "Playback Speed": a read-only number with an up-down from 1 to 60.

#include <wx/dialog.h>

class wxSpinButton;
class wxSpinEvent;
class wxTextCtrl;

class CPlaybackSpeedDialog : public wxDialog {
public:
    CPlaybackSpeedDialog() = default;
    // Loads IDD_SPEED; false when the resource is missing.
    bool Create(wxWindow* parent);

    bool TransferDataToWindow() override;
    bool TransferDataFromWindow() override;

    int fpsValue = 0;

    wxSpinButton* fpsSpin() const { return fpsSpin_; }
    wxTextCtrl* fpsEdit() const { return fpsEdit_; }

private:
    void OnSpin(wxSpinEvent& event);

    wxSpinButton* fpsSpin_ = nullptr;
    wxTextCtrl* fpsEdit_ = nullptr;
};
