#pragma once
// Keys of a dialog that the toolkit leaves to the focused control.

class wxDialog;
class wxWindow;

// Enter (or the keypad's) while control has the focus presses the dialog's
// OK button, as it does from the other controls. GTK's up-down keeps Enter
// for itself.
void pressDefaultOnEnter(wxDialog& dialog, wxWindow& control);
