#pragma once
// Edit > Select by Material / Style / Flag...: which faces to select, by
// one of the three, and whether they join the selection or replace it.

#include "face_filter.h"

class wxWindow;

struct SelectFacesChoice {
    FaceFilter filter;
    bool addToSelection = false;
};

// Shows the modal dialog starting from choice; on OK (the return value is
// wxID_OK) choice holds what the user set.
int showSelectFacesDialog(wxWindow* parent, SelectFacesChoice& choice);
