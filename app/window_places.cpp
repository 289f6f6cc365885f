#include "window_places.h"

#include "settings.h"

#include <wx/display.h>
#include <wx/toplevel.h>

#include <algorithm>
#include <climits>

namespace {

struct PlaceKeys {
    wxString x, y, width, height;
};

PlaceKeys keysOf(const wxString& name)
{
    const wxString group = "Windows/" + name;
    return {group + "/X", group + "/Y", group + "/Width", group + "/Height"};
}

constexpr long kFarAway = 1000000;

} // namespace

void restoreWindowPlace(const Settings& settings, const wxString& name, wxTopLevelWindow& window)
{
    const PlaceKeys keys = keysOf(name);
    const wxRect now = window.GetRect();
    const long x = settings.readInt(keys.x, LONG_MIN, -kFarAway, kFarAway);
    const long y = settings.readInt(keys.y, LONG_MIN, -kFarAway, kFarAway);
    if (x == LONG_MIN || y == LONG_MIN)
        return;
    // A screen taken away since, or a smaller one: the title bar must be reachable.
    if (wxDisplay::GetFromPoint(wxPoint(static_cast<int>(x) + 20, static_cast<int>(y) + 10)) == wxNOT_FOUND)
        return;
    wxRect place(static_cast<int>(x), static_cast<int>(y), now.width, now.height);
    if (window.HasFlag(wxRESIZE_BORDER)) {
        const wxSize smallest = window.GetMinSize();
        place.width = static_cast<int>(settings.readInt(keys.width, now.width, std::max(1, smallest.x), kFarAway));
        place.height = static_cast<int>(settings.readInt(keys.height, now.height, std::max(1, smallest.y), kFarAway));
    }
    window.SetSize(place);
}

void saveWindowPlace(Settings& settings, const wxString& name, const wxTopLevelWindow& window)
{
    // A minimised window's place is the system's, not the user's.
    if (window.IsIconized())
        return;
    const PlaceKeys keys = keysOf(name);
    const wxRect place = window.GetRect();
    settings.writeInt(keys.x, place.x);
    settings.writeInt(keys.y, place.y);
    if (window.HasFlag(wxRESIZE_BORDER)) {
        settings.writeInt(keys.width, place.width);
        settings.writeInt(keys.height, place.height);
    }
}
