#include "platform.h"
#include "wine_registry.h"

#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/toplevel.h>

#include <windows.h>

#include <cstring>

std::string lookUpGameFolder()
{
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, kGameFolderKey, 0, KEY_READ, &key) != ERROR_SUCCESS)
        return std::string();
    char buffer[kGameFolderBufferBytes] = {};
    DWORD size = sizeof buffer;
    const LONG result =
        RegQueryValueExA(key, kGameFolderValue, nullptr, nullptr, reinterpret_cast<BYTE*>(buffer), &size);
    RegCloseKey(key);
    if (result != ERROR_SUCCESS)
        return std::string();
    return std::string(buffer, strnlen(buffer, sizeof buffer));
}

void addAboutToSystemMenu(wxTopLevelWindow& window, int id)
{
    // Items added here arrive as ordinary menu commands.
    if (wxMenu* menu = window.MSWGetSystemMenu()) {
        menu->AppendSeparator();
        menu->Append(id, "&About...");
    }
}

int showMessageBox(wxWindow* owner, const wxString& text, const wxString& caption, long style)
{
    return wxMessageBox(text, caption, style, owner);
}
