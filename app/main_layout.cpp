/*
 * Records where the list, the boxes and the lines stand in a panel at its first size, then moves
 * their edges as the panel grows. Place works from those recorded rectangles and not from the
 * current ones, so repeated resizing adds up no error. The size handler holds this object, which
 * must live as long as the panel sends sizes.
 */
#include "main_layout.h"

#include "face_list_ctrl.h"

#include <wx/panel.h>
#include <wx/settings.h>
#include <wx/statbox.h>
#include <wx/statline.h>

MainLayout::MainLayout(wxPanel& panel, CFaceListCtrl& list) : panel_(panel), templateSize_(panel.GetSize())
{
    std::size_t count = 0;
    for (wxWindow* child : panel.GetChildren()) {
        const bool frame = dynamic_cast<wxStaticBox*>(child) != nullptr;
        const bool line = dynamic_cast<wxStaticLine*>(child) != nullptr;
        // Slots left unfilled keep a null window, which Place skips.
        if ((frame || line || child == &list) && count < 3)
            growing_[count++] = {child, child->GetRect(), !line};
    }
    int columns = 0;
    for (int column = 0; column < list.GetColumnCount(); ++column)
        columns += list.GetColumnWidth(column);
    const int needed = columns + wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, &list) + list.FromDIP(6);
    startSize_ = templateSize_;
    // With 500 needed and a list 420 wide, the start is 80 wider.
    startSize_.x += std::max(0, needed - list.GetSize().x);
    panel.Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        event.Skip();
        Place(event.GetSize());
    });
}

void MainLayout::Place(const wxSize& panelSize)
{
    // A panel smaller than the template gains 0, so nothing shrinks below its recorded place.
    const wxSize gained(std::max(0, panelSize.x - templateSize_.x), std::max(0, panelSize.y - templateSize_.y));
    for (const Growing& item : growing_) {
        if (!item.window)
            continue;
        wxRect place = item.place;
        place.width += gained.x;
        if (item.growsDown)
            place.height += gained.y;
        item.window->SetSize(place);
    }
    panel_.Refresh();
}
