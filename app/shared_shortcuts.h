#pragma once
// The shortcuts of both windows from either: a key the other window's menu
// names runs that command there.

class wxKeyEvent;
class wxMenuBar;
class wxWindow;

// Runs the enabled menu command of bar that key is the shortcut of, through
// window's own handlers; false when the key names none.
bool runShortcut(wxMenuBar& bar, wxWindow& window, const wxKeyEvent& key);
// A key the face list moves or selects with (arrows, Home, End, the page
// keys, Space), with no Ctrl or Alt: never another window's shortcut there.
bool isListKey(const wxKeyEvent& key);
