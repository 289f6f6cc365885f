/*
 * Turns an arrow character into a screen point inside the spin button and clicks there through
 * wxUIActionSimulator, so the real pointer moves and the button has to be visible on screen.
 */
#include "spin_arrows.h"

#include <wx/spinbutt.h>
#include <wx/uiaction.h>

void clickArrow(wxSpinButton& spin, char arrow)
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
    wxUIActionSimulator pointer;
    pointer.MouseMove(at);
    pointer.MouseClick();
}
