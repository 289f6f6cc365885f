/*
 * Shows the status texts in a bar made by the frame, touching the bar only where a text differs
 * from the copy kept in shown_. When at least one field changed, the widths are fitted again from
 * that copy. The constructor fits them once before any text has been shown.
 */
#include "main_status_bar.h"

#include <wx/frame.h>

#include <algorithm>

MainStatusBar::MainStatusBar(wxFrame& frame) : bar_(frame.CreateStatusBar(kStatusFieldCount))
{
    FitFields();
}

void MainStatusBar::Show(const StatusTexts& texts)
{
    bool changed = false;
    for (int field = 0; field < kStatusFieldCount; ++field) {
        const auto index = static_cast<std::size_t>(field);
        if (texts[index] == shown_[index])
            continue;
        shown_[index] = texts[index];
        bar_->SetStatusText(wxString::FromUTF8(texts[index]), field);
        changed = true;
    }
    if (changed)
        FitFields();
}

void MainStatusBar::FitFields()
{
    // Each field as wide as its text; the skins field takes what is left,
    // since its missing names can be long.
    int widths[kStatusFieldCount];
    for (int field = 0; field + 1 < kStatusFieldCount; ++field) {
        const wxString text = wxString::FromUTF8(shown_[static_cast<std::size_t>(field)]);
        // Unscaled, a text 100 wide gets 116, while one 10 wide gets the minimum of 40.
        widths[field] = std::max(bar_->FromDIP(40), bar_->GetTextExtent(text).x + bar_->FromDIP(16));
    }
    widths[kStatusFieldCount - 1] = -1;
    bar_->SetStatusWidths(kStatusFieldCount, widths);
}

wxString MainStatusBar::FieldText(StatusField field) const
{
    return bar_->GetStatusText(field);
}
