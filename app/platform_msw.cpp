#include "platform.h"
#include "wine_registry.h"

#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/string.h>
#include <wx/toplevel.h>

#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <optional>

namespace {

std::wstring wideFromUtf8(const std::string& text)
{
    return wxString::FromUTF8(text.data(), text.size()).ToStdWstring();
}

std::string utf8FromWide(const wchar_t* text, std::size_t length)
{
    return wxString(text, length).utf8_string();
}

// The folder under one view of the registry: a 32-bit installer writes to the
// 32-bit view (Wow6432Node). Only strings are folders; %VARIABLES% in an
// expandable string are expanded, and the result must fit the buffer too.
// The buffer holds as many characters as the game's own reader took bytes in
// its code page; read as wide characters, every name survives.
std::optional<std::string> folderInView(REGSAM view)
{
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, wideFromUtf8(kGameFolderKey).c_str(), 0, KEY_QUERY_VALUE | view, &key) !=
        ERROR_SUCCESS)
        return std::nullopt;
    constexpr DWORD kCharacters = kGameFolderBufferBytes;
    wchar_t buffer[kCharacters] = {};
    DWORD size = sizeof buffer;
    DWORD type = REG_NONE;
    const LONG result = RegQueryValueExW(key, wideFromUtf8(kGameFolderValue).c_str(), nullptr, &type,
                                         reinterpret_cast<BYTE*>(buffer), &size);
    RegCloseKey(key);
    // A stored string need not end in a terminator; one that fills the buffer without it is too long.
    const std::size_t length = wcsnlen(buffer, size / sizeof(wchar_t));
    if (result != ERROR_SUCCESS || length == kCharacters || (type != REG_SZ && type != REG_EXPAND_SZ))
        return std::nullopt;
    if (type == REG_SZ)
        return utf8FromWide(buffer, length);
    wchar_t expanded[kCharacters] = {};
    const DWORD needed = ExpandEnvironmentStringsW(std::wstring(buffer, length).c_str(), expanded, kCharacters);
    if (needed == 0 || needed > kCharacters)
        return std::nullopt;
    return utf8FromWide(expanded, wcsnlen(expanded, kCharacters));
}

// Wide characters show every name whatever the console's code page.
bool writeToConsole(HANDLE console, const std::string& text)
{
    DWORD mode = 0;
    if (!GetConsoleMode(console, &mode))
        return false;
    const std::wstring wide = wideFromUtf8(text);
    DWORD written = 0;
    return WriteConsoleW(console, wide.data(), static_cast<DWORD>(wide.size()), &written, nullptr) != 0;
}

// The console of the program that started this one, if it has one.
bool writeToParentConsole(const std::string& text)
{
    if (!AttachConsole(ATTACH_PARENT_PROCESS))
        return false;
    const HANDLE console = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                       nullptr, OPEN_EXISTING, 0, nullptr);
    const bool written = console != INVALID_HANDLE_VALUE && writeToConsole(console, text);
    if (console != INVALID_HANDLE_VALUE)
        CloseHandle(console);
    FreeConsole();
    return written;
}

} // namespace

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

void tellCommandLineUser(const std::string& text, bool error)
{
    // Redirected to a file or a pipe (or a console handed down): there.
    const HANDLE handle = GetStdHandle(error ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE);
    if (handle != nullptr && handle != INVALID_HANDLE_VALUE && GetFileType(handle) != FILE_TYPE_UNKNOWN) {
        if (writeToConsole(handle, text))
            return;
        std::FILE* stream = error ? stderr : stdout;
        std::fputs(text.c_str(), stream);
        std::fflush(stream);
        return;
    }
    if (writeToParentConsole(text))
        return;
    MessageBoxW(nullptr, wideFromUtf8(text).c_str(), L"Polyvane",
                MB_OK | MB_SETFOREGROUND | (error ? MB_ICONERROR : MB_ICONINFORMATION));
}
