#include "face_list_ctrl.h"

#include "face_attributes.h"

#include <algorithm>
#include <limits>

wxIMPLEMENT_DYNAMIC_CLASS(CFaceListCtrl, wxListCtrl);

namespace {

struct ColumnSpec {
    const char* heading;
    wxListColumnFormat format;
    int width;
};

constexpr ColumnSpec kColumns[kFaceRowColumns] = {
    {"Number", wxLIST_FORMAT_LEFT, 65}, {"Vert A", wxLIST_FORMAT_RIGHT, 50}, {"Vert B", wxLIST_FORMAT_RIGHT, 50},
    {"Vert C", wxLIST_FORMAT_RIGHT, 50}, {"Mat", wxLIST_FORMAT_RIGHT, 35},   {"Style", wxLIST_FORMAT_LEFT, 130},
    {"FX", wxLIST_FORMAT_LEFT, 200},
};

// Every text a column can show at its widest: the largest numbers and every
// style and effect combination.
std::vector<FaceRowTexts> widestRows()
{
    MeshTriangle triangle;
    triangle.bytes.fill(0xFF);
    std::vector<FaceRowTexts> rows;
    for (int polyType = 0; polyType <= std::numeric_limits<std::uint8_t>::max(); ++polyType) {
        triangle.setPolyType(static_cast<std::uint8_t>(polyType));
        rows.push_back(faceRowTexts(std::numeric_limits<std::uint16_t>::max(), triangle));
    }
    return rows;
}

} // namespace

int CFaceListCtrl::CellTextWidth(const wxString& text) const
{
    // The list draws a cell's text inset from both of its edges.
    return GetTextExtent(text).x + FromDIP(12);
}

void CFaceListCtrl::Attach(const ModelStore& store)
{
    store_ = &store;
    // As wide as the widest text each column can show, its heading included,
    // and never narrower than the template's widths.
    const std::vector<FaceRowTexts> rows = widestRows();
    for (int i = 0; i < kFaceRowColumns; ++i) {
        int width = std::max(FromDIP(kColumns[i].width), CellTextWidth(kColumns[i].heading));
        for (const FaceRowTexts& row : rows)
            width = std::max(width, CellTextWidth(wxString::FromUTF8(row[static_cast<std::size_t>(i)])));
        InsertColumn(i, kColumns[i].heading, kColumns[i].format, width);
    }
    // A column the user narrowed can cut a text: a tooltip shows it whole.
    // The list's own inner window takes the mouse where there is one.
    Bind(wxEVT_MOTION, &CFaceListCtrl::OnMouseMove, this);
    for (wxWindow* part : GetChildren())
        part->Bind(wxEVT_MOTION, &CFaceListCtrl::OnMouseMove, this);
}

void CFaceListCtrl::OnMouseMove(wxMouseEvent& event)
{
    event.Skip();
    auto* part = static_cast<wxWindow*>(event.GetEventObject());
    const wxString cut = CutTextAt(ScreenToClient(part->ClientToScreen(event.GetPosition())));
    if (cut.empty())
        part->UnsetToolTip();
    else if (part->GetToolTipText() != cut)
        part->SetToolTip(cut);
}

wxString CFaceListCtrl::CutTextAt(const wxPoint& point) const
{
    // Only the rows on show can be under the mouse.
    const long top = std::max(0L, GetTopItem());
    const long end = std::min(static_cast<long>(GetItemCount()), top + GetCountPerPage() + 1);
    for (long row = top; row < end; ++row)
        for (int column = 0; column < kFaceRowColumns; ++column) {
            wxRect cell;
            if (!GetSubItemRect(row, column, cell) || !cell.Contains(point))
                continue;
            const wxString text = OnGetItemText(row, column);
            return CellTextWidth(text) > GetColumnWidth(column) ? text : wxString();
        }
    return wxString();
}

wxString CFaceListCtrl::OnGetItemText(long item, long column) const
{
    // The count never exceeds the triangles held; a stale paint after a
    // failed load asks nothing past them either.
    if (!store_ || item < 0 || static_cast<std::size_t>(item) >= store_->triangles.size() || column < 0 ||
        column >= kFaceRowColumns)
        return wxString();
    const auto index = static_cast<std::size_t>(item);
    return wxString::FromUTF8(faceRowTexts(static_cast<int>(item), store_->triangles[index])[column]);
}

void CFaceListCtrl::ShowSelection(const HighlightSet& selection)
{
    const long rows = GetItemCount();
    if (rows == 0)
        return;
    showing_ = true;
    // Row -1 sets every row in one step; then only the rows that differ
    // from it are set one by one, whichever are fewer.
    const bool mostSelected = selection.size() * 2 > static_cast<std::size_t>(rows);
    SetItemState(-1, mostSelected ? wxLIST_STATE_SELECTED : 0, wxLIST_STATE_SELECTED);
    if (mostSelected) {
        for (long row = 0; row < rows; ++row)
            if (!selection.contains(static_cast<std::size_t>(row)))
                SetItemState(row, 0, wxLIST_STATE_SELECTED);
    } else {
        for (std::int32_t face : selection.faces())
            if (face < rows)
                SetItemState(face, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    }
    showing_ = false;
}

void CFaceListCtrl::ReadSelection(HighlightSet& selection) const
{
    selection.clear();
    const long rows = GetItemCount();
    const long selected = GetSelectedItemCount();
    if (selected == rows) {
        selection.addAll(static_cast<std::size_t>(rows));
        return;
    }
    long row = -1;
    for (long found = 0; found < selected; ++found) {
        row = GetNextItem(row, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
        if (row == -1)
            break;
        selection.add(static_cast<std::int32_t>(row));
    }
}
