#pragma once
// What differs between Windows and the other systems; the only
// system-dependent code of the shell lives behind this.

#include <string>

class wxString;
class wxTopLevelWindow;
class wxWindow;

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

// Text the command line asked for (--help, --version) or an error that ends
// the run, for the person who started the editor: on stdout, or on stderr for
// an error. A Windows GUI program has neither unless they were redirected:
// there it writes to the console of the program that started it, and shows a
// message box when that has none.
void tellCommandLineUser(const std::string& text, bool error);

extern const char* const kGameFolderKey;   // "Software\Unreal Technology\Installed Apps\Unreal"
extern const char* const kGameFolderValue; // "Folder"
