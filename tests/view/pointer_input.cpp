/*
 * Moves and clicks the real pointer, clicking only after the target window has reported the
 * pointer over it. pointAt counts motion and enter events in temporary handlers while it pumps the
 * event loop for up to 20 seconds; clickArrow works out the arrow's place and relies on pointAt
 * before it clicks.
 */
#include "pointer_input.h"

#include <wx/app.h>
#include <wx/spinbutt.h>
#include <wx/uiaction.h>

#include <chrono>
#include <thread>

bool pointAt(wxWindow& window, const wxPoint& at)
{
    int seen = 0;
    const auto count = [&seen](wxMouseEvent& event) {
        ++seen;
        event.Skip();
    };
    window.Bind(wxEVT_MOTION, count);
    window.Bind(wxEVT_ENTER_WINDOW, count);
    // Two points, so that the pointer moves even when it is already at one.
    wxUIActionSimulator pointer;
    pointer.MouseMove(at.x + 1, at.y);
    pointer.MouseMove(at);
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (seen == 0 && std::chrono::steady_clock::now() < giveUp) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        wxTheApp->Yield(true);
        wxTheApp->ProcessIdle();
    }
    // Unbind must get the same function object as Bind. A handler left bound would keep a
    // reference to seen after it is gone.
    window.Unbind(wxEVT_MOTION, count);
    window.Unbind(wxEVT_ENTER_WINDOW, count);
    return seen > 0;
}

bool clickArrow(wxSpinButton& spin, char arrow)
{
    const wxRect place = spin.GetScreenRect();
    const bool plus = arrow == '+';
#ifdef __WXGTK__
    const wxPoint at(plus ? place.GetRight() - place.GetWidth() / 4 : place.GetRight() - place.GetWidth() * 3 / 4,
                     place.GetTop() + place.GetHeight() / 2);
#else
    const wxPoint at(place.GetLeft() + place.GetWidth() / 2,
                     plus ? place.GetTop() + place.GetHeight() / 4 : place.GetBottom() - place.GetHeight() / 4);
#endif
    if (!pointAt(spin, at))
        return false;
    wxUIActionSimulator().MouseClick();
    return true;
}
