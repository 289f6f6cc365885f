#pragma once
// What differs between Windows and the other systems; the only
// system-dependent code of the shell lives behind this.

#include <string>
#include <vector>

class wxString;
class wxTopLevelWindow;
class wxWindow;

// The arguments after the program's name, each as the file it may name is
// opened: elsewhere than Windows the bytes as given, since a file name need
// not be UTF-8 there; on Windows the wide command line, in UTF-8.
std::vector<std::string> programArguments(int argc, char** argv);

// The game's installation folder as the registry records it ("Folder" under
// Software\Unreal Technology\Installed Apps\Unreal), at most 99 characters;
// empty on any failure, silently.
std::string lookUpGameFolder();

// Appends a separator and "&About..." with this id to the window's system
// menu, where the platform gives the application one (Windows only).
void addAboutToSystemMenu(wxTopLevelWindow& window, int id);

// A modal message box as wxMessageBox takes it (returns wxYES, wxNO, wxCANCEL
// or wxOK), with the icon that its style names shown on every platform.
int showMessageBox(wxWindow* owner, const wxString& text, const wxString& caption, long style);

extern const char* const kGameFolderKey;   // "Software\Unreal Technology\Installed Apps\Unreal"
extern const char* const kGameFolderValue; // "Folder"
