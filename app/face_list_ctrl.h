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

protected:
    wxString OnGetItemText(long item, long column) const override;

private:
    const ModelStore* store_ = nullptr;

    wxDECLARE_DYNAMIC_CLASS_NO_COPY(CFaceListCtrl);
};
