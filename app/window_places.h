#pragma once
// Where the editor's windows were left, remembered between runs.

#include <wx/string.h>

class Settings;
class wxTopLevelWindow;

// Puts the window where it was last left (and at the size it had, if it can
// be resized), moved and made no larger than it takes to lie whole on the
// screen that holds most of it (or the nearest one).
void restoreWindowPlace(const Settings& settings, const wxString& name, wxTopLevelWindow& window);
void saveWindowPlace(Settings& settings, const wxString& name, const wxTopLevelWindow& window);
