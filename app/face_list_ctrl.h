#pragma once
// The face list: a virtual report list whose row i shows face i, so a refresh
// of 65535 faces only sets a count and rows are drawn on demand.

#include "highlight_set.h"
#include "model_store.h"

#include <wx/listctrl.h>

class CFaceListCtrl : public wxListCtrl {
public:
    // For XRC, which creates the control by its class name.
    CFaceListCtrl() = default;

    // Where the rows' texts come from; the columns are added here too.
    void Attach(const ModelStore& store);

    // Shows the editor's selection as the rows' selected state. The list's
    // own selection events while it does so are not the user's: see
    // ShowingSelection.
    void ShowSelection(const HighlightSet& selection);
    bool ShowingSelection() const { return showing_; }
    // What the user's clicks and keys in the list left selected. Its range
    // changes (a plain click, Shift) send no event per row, so after such
    // input this is the one way to learn them.
    void ReadSelection(HighlightSet& selection) const;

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
    bool showing_ = false;

    wxDECLARE_DYNAMIC_CLASS_NO_COPY(CFaceListCtrl);
};
