#pragma once
// File > Open Package...'s list of a package file's meshes: name, class,
// faces and frames, one row each; the one chosen is opened.

#include "package_listing.h"

#include <wx/dialog.h>

#include <optional>
#include <vector>

class wxListCtrl;

class CPackageMeshList : public wxDialog {
public:
    // rows: the package's meshes (ExportSummary::mesh), in table order.
    CPackageMeshList(wxWindow* parent, const wxString& packageName, std::vector<ExportSummary> rows);

    wxListCtrl& list() { return *list_; }
    // The export of the selected row, when it is a mesh that can be opened.
    std::optional<std::size_t> chosenExport() const;

private:
    void UpdateOk();

    std::vector<ExportSummary> rows_;
    wxListCtrl* list_ = nullptr;
};

// The rows of a listing that are meshes.
std::vector<ExportSummary> meshRows(const std::vector<ExportSummary>& listing);
