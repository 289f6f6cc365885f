/*
 * Lets the user pick one mesh from rows that the caller has already filtered. The list is filled
 * in the order of rows_ and not sorted, so an item's number is also its index in rows_. The OK
 * button, a double click and the final answer all rest on chosenExport, so a mesh with a problem
 * can be selected but not opened.
 */
#include "package_mesh_list.h"

#include <wx/button.h>
#include <wx/listctrl.h>
#include <wx/sizer.h>

CPackageMeshList::CPackageMeshList(wxWindow* parent, const wxString& packageName, std::vector<ExportSummary> rows)
    : wxDialog(parent, wxID_ANY, "Meshes in " + packageName, wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      rows_(std::move(rows))
{
    list_ = new wxListCtrl(this, wxID_ANY, wxDefaultPosition, FromDIP(wxSize(460, 260)),
                           wxLC_REPORT | wxLC_SINGLE_SEL);
    list_->AppendColumn("Name", wxLIST_FORMAT_LEFT, FromDIP(160));
    list_->AppendColumn("Class", wxLIST_FORMAT_LEFT, FromDIP(90));
    list_->AppendColumn("Faces", wxLIST_FORMAT_RIGHT, FromDIP(70));
    list_->AppendColumn("Frames", wxLIST_FORMAT_RIGHT, FromDIP(70));
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        const ExportSummary& row = rows_[i];
        const long item = list_->InsertItem(static_cast<long>(i), wxString::FromUTF8(row.name));
        list_->SetItem(item, 1, wxString::FromUTF8(row.className));
        // A mesh that cannot be opened tells why in place of its counts.
        list_->SetItem(item, 2, row.problem.empty() ? wxString::Format("%zu", row.faces) : wxString::FromUTF8(row.problem));
        list_->SetItem(item, 3, row.problem.empty() ? wxString::Format("%zu", row.frames) : wxString());
    }
    wxBoxSizer* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(list_, 1, wxEXPAND | wxALL, FromDIP(8));
    sizer->Add(CreateStdDialogButtonSizer(wxOK | wxCANCEL), 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, FromDIP(8));
    SetSizerAndFit(sizer);
    list_->Bind(wxEVT_LIST_ITEM_SELECTED, [this](wxListEvent&) { UpdateOk(); });
    list_->Bind(wxEVT_LIST_ITEM_DESELECTED, [this](wxListEvent&) { UpdateOk(); });
    // Double click or Enter closes the dialog as OK would, but does nothing on a row with a
    // problem.
    list_->Bind(wxEVT_LIST_ITEM_ACTIVATED, [this](wxListEvent&) {
        if (chosenExport())
            EndModal(wxID_OK);
    });
    // Starts on the first mesh that can be opened, so that OK works at once.
    for (std::size_t i = 0; i < rows_.size(); ++i)
        if (rows_[i].problem.empty()) {
            list_->SetItemState(static_cast<long>(i), wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED,
                                wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
            break;
        }
    // Needed when no row could be selected above: without a selection event, OK would stay
    // enabled.
    UpdateOk();
}

std::optional<std::size_t> CPackageMeshList::chosenExport() const
{
    const long item = list_->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
    // GetNextItem gives -1 when nothing is selected, which must be ruled out before the cast to an
    // unsigned index.
    if (item < 0 || static_cast<std::size_t>(item) >= rows_.size() || !rows_[static_cast<std::size_t>(item)].problem.empty())
        return std::nullopt;
    return rows_[static_cast<std::size_t>(item)].exportIndex;
}

void CPackageMeshList::UpdateOk()
{
    if (wxWindow* ok = FindWindow(wxID_OK))
        ok->Enable(chosenExport().has_value());
}

// Keeps the order, and each row keeps its own exportIndex: if exports 1 and 4 are the meshes, row
// 1 still leads to export 4.
std::vector<ExportSummary> meshRows(const std::vector<ExportSummary>& listing)
{
    std::vector<ExportSummary> rows;
    for (const ExportSummary& row : listing)
        if (row.mesh)
            rows.push_back(row);
    return rows;
}
