#pragma once
// Real pointer clicks on an up-down's arrows, as a user gives them.

class wxSpinButton;

// Clicks the "+" (arrow '+') or "-" arrow: GTK's are side by side ("-" then
// "+" at the right end), the Windows ones above each other ("+" on top).
void clickArrow(wxSpinButton& spin, char arrow);
