// The game-folder lookup on Windows, against values written to the registry
// (under Wine: the test prefix's registry).
#include "platform.h"
#include "shell_fixture.h"

#include <wx/filedlg.h>

#include <windows.h>

#include <optional>

namespace {

std::wstring wide(const std::string& utf8)
{
    std::wstring text(utf8.size(), L'\0');
    text.resize(static_cast<std::size_t>(
        MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), text.data(), static_cast<int>(text.size()))));
    return text;
}

// Writes the folder value under the game's key in one registry view (or
// none), given as UTF-8, and removes the key from both views again.
class RegistryFolder {
public:
    RegistryFolder(REGSAM view, DWORD type, const std::string& data)
    {
        removeKeys();
        HKEY key = nullptr;
        if (RegCreateKeyExW(HKEY_LOCAL_MACHINE, wide(kGameFolderKey).c_str(), 0, nullptr, 0, KEY_SET_VALUE | view, nullptr,
                            &key, nullptr) != ERROR_SUCCESS) {
            ADD_FAILURE() << "cannot write to the registry";
            return;
        }
        const DWORD number = 1;
        const bool isString = type == REG_SZ || type == REG_EXPAND_SZ;
        const std::wstring text = wide(data);
        RegSetValueExW(key, wide(kGameFolderValue).c_str(), 0, type,
                       isString ? reinterpret_cast<const BYTE*>(text.c_str()) : reinterpret_cast<const BYTE*>(&number),
                       isString ? static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t)) : sizeof number);
        RegCloseKey(key);
    }
    ~RegistryFolder() { removeKeys(); }

private:
    static void removeKeys()
    {
        for (const REGSAM view : {KEY_WOW64_64KEY, KEY_WOW64_32KEY})
            RegDeleteKeyExA(HKEY_LOCAL_MACHINE, kGameFolderKey, view, 0);
    }
};

} // namespace

TEST(GameFolderRegistry, StringValuesInEitherViewAreTheFolder)
{
    SetEnvironmentVariableA("POLYVANE_GAMES", "C:\\Games");
    struct Row {
        REGSAM view;
        DWORD type;
        std::string data;
        std::string expected;
    };
    const std::string ninetyNine(99, 'x');
    std::string cyrillicNinetyNine;
    for (int i = 0; i < 99; ++i)
        cyrillicNinetyNine += "ж";
    const Row rows[] = {
        {KEY_WOW64_64KEY, REG_SZ, "C:\\UnrealGold", "C:\\UnrealGold"},
        // What a 32-bit installer writes lands under Wow6432Node.
        {KEY_WOW64_32KEY, REG_SZ, "D:\\Unreal", "D:\\Unreal"},
        {KEY_WOW64_64KEY, REG_DWORD, "", ""},
        {KEY_WOW64_32KEY, REG_EXPAND_SZ, "%POLYVANE_GAMES%\\Unreal", "C:\\Games\\Unreal"},
        {KEY_WOW64_64KEY, REG_SZ, ninetyNine, ninetyNine},
        {KEY_WOW64_64KEY, REG_SZ, ninetyNine + "x", ""},
        // Names outside the ANSI code page come back whole, counted in characters.
        {KEY_WOW64_64KEY, REG_SZ, "D:\\Игры\\アンリアル 🙂\\Unreal Gold", "D:\\Игры\\アンリアル 🙂\\Unreal Gold"},
        {KEY_WOW64_32KEY, REG_EXPAND_SZ, "%POLYVANE_GAMES%\\Ünreal", "C:\\Games\\Ünreal"},
        {KEY_WOW64_64KEY, REG_SZ, cyrillicNinetyNine, cyrillicNinetyNine},
        {KEY_WOW64_64KEY, REG_SZ, cyrillicNinetyNine + "я", ""},
        // The expansion must fit the buffer as well.
        {KEY_WOW64_64KEY, REG_EXPAND_SZ, "%POLYVANE_GAMES%" + std::string(95, 'x'), ""},
    };
    for (const Row& row : rows) {
        const RegistryFolder folder(row.view, row.type, row.data);
        EXPECT_EQ(lookUpGameFolder(), row.expected) << row.data;
    }
    EXPECT_EQ(lookUpGameFolder(), "") << "no key at all";
}

TEST_F(ShellTest, GameFolderComesFromTheRegistryAndStartsTheOpenDialog)
{
    const RegistryFolder folder(KEY_WOW64_32KEY, REG_SZ, "C:\\UnrealGold");
    CMainDialog& main = startEditor();
    EXPECT_EQ(main.gameFolder(), "C:\\UnrealGold");
    EXPECT_EQ(main.openDialog()->GetDirectory(), "C:\\UnrealGold");
}
