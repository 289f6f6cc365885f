#include "face_list_ctrl.h"

#include "face_attributes.h"

#include <algorithm>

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

} // namespace

void CFaceListCtrl::Attach(const ModelStore& store)
{
    store_ = &store;
    // The widths were chosen for a font of 1.5 pixels per dialog unit; grow
    // them with a larger font so the texts still fit.
    const double scale = std::max(1.0, ConvertDialogToPixels(wxSize(400, 0)).x / 600.0);
    for (int i = 0; i < kFaceRowColumns; ++i)
        InsertColumn(i, kColumns[i].heading, kColumns[i].format, static_cast<int>(kColumns[i].width * scale + 0.5));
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
