#pragma once
// What differs between Windows and the other systems; the only
// system-dependent code of the shell lives behind this.

#include <string>

class wxTopLevelWindow;

// The game's installation folder as the registry records it ("Folder" under
// Software\Unreal Technology\Installed Apps\Unreal), at most 99 characters;
// empty on any failure, silently.
std::string lookUpGameFolder();

// Appends a separator and "&About..." with this id to the window's system
// menu, where the platform gives the application one (Windows only).
void addAboutToSystemMenu(wxTopLevelWindow& window, int id);

extern const char* const kGameFolderKey;   // "Software\Unreal Technology\Installed Apps\Unreal"
extern const char* const kGameFolderValue; // "Folder"
