#pragma once
// The main window's controls as the window grows: the list and its frame
// take every pixel gained, the counts and the Edit button stay put.

#include <wx/gdicmn.h>

class CFaceListCtrl;
class wxPanel;
class wxWindow;

class MainLayout {
public:
    MainLayout(wxPanel& panel, CFaceListCtrl& list);

    // The template's area, widened so that every column shows its text
    // whole beside the list's scroll bar.
    wxSize StartSize() const { return startSize_; }

private:
    void Place(const wxSize& panelSize);

    wxPanel& panel_;
    wxSize templateSize_;
    wxSize startSize_;
    // The windows that grow, with their places in the template.
    struct Growing {
        wxWindow* window;
        wxRect place;
        bool growsDown;
    };
    Growing growing_[3]{};
};
