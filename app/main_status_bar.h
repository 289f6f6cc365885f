#pragma once
// The main window's status bar: faces, selected count, frame and sequence,
// the package script and the skins it names.

#include "status_texts.h"

#include <wx/statusbr.h>

class wxFrame;

class MainStatusBar {
public:
    // Makes the bar at the bottom of frame.
    explicit MainStatusBar(wxFrame& frame);

    // Sets the fields whose text changed; cheap enough for every idle turn.
    void Show(const StatusTexts& texts);
    wxString FieldText(StatusField field) const;

private:
    void FitFields();

    wxStatusBar* bar_;
    StatusTexts shown_;
};
