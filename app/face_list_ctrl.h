#pragma once
// The face list: a virtual report list whose row i shows face i, so a refresh
// of 65535 faces only sets a count and rows are drawn on demand.

#include "model_store.h"

#include <wx/listctrl.h>

class CFaceListCtrl : public wxListCtrl {
public:
    // For XRC, which creates the control by its class name.
    CFaceListCtrl() = default;

    // Where the rows' texts come from; the columns are added here too.
    void Attach(const ModelStore& store);

    // The text of the cell under the point (in the list's client area) when
    // its column cuts it, else nothing.
    wxString CutTextAt(const wxPoint& point) const;
    // How wide a column must be to show the text whole.
    int CellTextWidth(const wxString& text) const;

protected:
    wxString OnGetItemText(long item, long column) const override;

private:
    void OnMouseMove(wxMouseEvent& event);

    const ModelStore* store_ = nullptr;

    wxDECLARE_DYNAMIC_CLASS_NO_COPY(CFaceListCtrl);
};
