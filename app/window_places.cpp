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

// The area of the screen that holds most of place, or else the one nearest to it.
wxRect screenAreaFor(const wxRect& place)
{
    wxRect best;
    long bestOverlap = -1;
    long bestDistance = LONG_MAX;
    const wxPoint centre(place.x + place.width / 2, place.y + place.height / 2);
    for (unsigned i = 0; i < wxDisplay::GetCount(); ++i) {
        const wxRect area = wxDisplay(i).GetClientArea();
        const wxRect common = area.Intersect(place);
        const long overlap = common.IsEmpty() ? 0 : long(common.width) * common.height;
        const long dx = std::max({0L, long(area.x) - centre.x, long(centre.x) - area.GetRight()});
        const long dy = std::max({0L, long(area.y) - centre.y, long(centre.y) - area.GetBottom()});
        const long distance = dx + dy;
        if (overlap > bestOverlap || (overlap == 0 && bestOverlap == 0 && distance < bestDistance)) {
            best = area;
            bestOverlap = overlap;
            bestDistance = distance;
        }
    }
    return best;
}

// A stored place moved (and, for a window that can be resized, made no
// larger) so that the window lies on a screen present now.
wxRect onScreen(wxRect place, bool resizable)
{
    const wxRect area = screenAreaFor(place);
    if (area.IsEmpty())
        return place;
    if (resizable) {
        place.width = std::min(place.width, area.width);
        place.height = std::min(place.height, area.height);
    }
    place.x = std::max(area.x, std::min(place.x, area.GetRight() + 1 - place.width));
    place.y = std::max(area.y, std::min(place.y, area.GetBottom() + 1 - place.height));
    return place;
}

} // namespace

void restoreWindowPlace(const Settings& settings, const wxString& name, wxTopLevelWindow& window)
{
    const PlaceKeys keys = keysOf(name);
    const wxRect now = window.GetRect();
    const long x = settings.readInt(keys.x, LONG_MIN, -kFarAway, kFarAway);
    const long y = settings.readInt(keys.y, LONG_MIN, -kFarAway, kFarAway);
    if (x == LONG_MIN || y == LONG_MIN)
        return;
    wxRect place(static_cast<int>(x), static_cast<int>(y), now.width, now.height);
    const bool resizable = window.HasFlag(wxRESIZE_BORDER);
    if (resizable) {
        const wxSize smallest = window.GetMinSize();
        place.width = static_cast<int>(settings.readInt(keys.width, now.width, std::max(1, smallest.x), kFarAway));
        place.height = static_cast<int>(settings.readInt(keys.height, now.height, std::max(1, smallest.y), kFarAway));
    }
    // A screen taken away since, or a smaller one: the whole window comes
    // back onto the screens there are.
    window.SetSize(onScreen(place, resizable));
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
