#include "platform.h"
#include "wine_registry.h"

#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/toplevel.h>

#include <windows.h>

#include <shellapi.h>

#include <cstring>
#include <optional>

namespace {

// The folder under one view of the registry: a 32-bit installer writes to the
// 32-bit view (Wow6432Node). Only strings are folders; %VARIABLES% in an
// expandable string are expanded, and the result must fit the buffer too.
std::optional<std::string> folderInView(REGSAM view)
{
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, kGameFolderKey, 0, KEY_QUERY_VALUE | view, &key) != ERROR_SUCCESS)
        return std::nullopt;
    char buffer[kGameFolderBufferBytes] = {};
    DWORD size = sizeof buffer;
    DWORD type = REG_NONE;
    const LONG result =
        RegQueryValueExA(key, kGameFolderValue, nullptr, &type, reinterpret_cast<BYTE*>(buffer), &size);
    RegCloseKey(key);
    // A stored string need not end in a terminator; one that fills the buffer without it is too long.
    const std::size_t length = strnlen(buffer, size);
    if (result != ERROR_SUCCESS || length == sizeof buffer || (type != REG_SZ && type != REG_EXPAND_SZ))
        return std::nullopt;
    if (type == REG_SZ)
        return std::string(buffer, length);
    char expanded[kGameFolderBufferBytes] = {};
    const DWORD needed = ExpandEnvironmentStringsA(std::string(buffer, length).c_str(), expanded, sizeof expanded);
    if (needed == 0 || needed > sizeof expanded)
        return std::nullopt;
    return std::string(expanded);
}

} // namespace

std::vector<std::string> programArguments(int, char**)
{
    // The narrow argv is in the ANSI code page, which cannot name every file.
    std::vector<std::string> arguments;
    int count = 0;
    LPWSTR* wide = CommandLineToArgvW(GetCommandLineW(), &count);
    if (!wide)
        return arguments;
    for (int i = 1; i < count; ++i) {
        const int bytes = WideCharToMultiByte(CP_UTF8, 0, wide[i], -1, nullptr, 0, nullptr, nullptr);
        std::string text(bytes > 0 ? static_cast<std::size_t>(bytes) : 1, '\0');
        if (bytes > 0)
            WideCharToMultiByte(CP_UTF8, 0, wide[i], -1, &text[0], bytes, nullptr, nullptr);
        text.resize(text.size() - 1); // the terminator
        arguments.push_back(text);
    }
    LocalFree(wide);
    return arguments;
}

std::string lookUpGameFolder()
{
    for (const REGSAM view : {REGSAM(0), REGSAM(KEY_WOW64_32KEY)})
        if (const std::optional<std::string> folder = folderInView(view))
            return *folder;
    return std::string();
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
