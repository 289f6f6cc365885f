#pragma once
// The real pointer, through the X server (or Windows' input queue), as a
// user moves and clicks it. Each move waits until the window has seen the
// pointer: then the window is on the screen and a click there reaches it,
// however loaded the machine.

#include <wx/gdicmn.h>

class wxSpinButton;
class wxWindow;

// Moves the pointer to screen point at, over window, and waits until
// window has seen it move; false when it never did (after a long while).
bool pointAt(wxWindow& window, const wxPoint& at);

// Points at the "+" (arrow '+') or "-" arrow and clicks: GTK's are side by
// side ("-" then "+" at the right end), the Windows ones above each other
// ("+" on top). False when the pointer never reached the arrows.
bool clickArrow(wxSpinButton& spin, char arrow);
