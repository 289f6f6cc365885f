#pragma once
// Files dropped on either window: a model among them opens as File > Open
// would, asking to save first.

#include <wx/dnd.h>

class CMainDialog;

class ModelDropTarget : public wxFileDropTarget {
public:
    explicit ModelDropTarget(CMainDialog& main) : main_(main) {}

    // Refuses a drop with no model file in it.
    bool OnDropFiles(wxCoord x, wxCoord y, const wxArrayString& names) override;

private:
    CMainDialog& main_;
};
