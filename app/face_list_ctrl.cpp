#include "face_list_ctrl.h"

#include "face_attributes.h"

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
    for (int i = 0; i < kFaceRowColumns; ++i)
        InsertColumn(i, kColumns[i].heading, kColumns[i].format, kColumns[i].width);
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
