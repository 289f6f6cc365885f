// What Explorer and Windows read from the two executables: the icon (the
// same picture as on Linux), the manifest and the version record.
#include <gtest/gtest.h>

#include <windows.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// The resource types by number: the narrow build's RT_ names are narrow.
const wchar_t* const kIconType = MAKEINTRESOURCEW(3);
const wchar_t* const kIconGroupType = MAKEINTRESOURCEW(14);
const wchar_t* const kManifestType = MAKEINTRESOURCEW(24);

// The empty wide literal in front makes the joined literal wide, as the W functions need.
const wchar_t* const kPrograms[] = {L"" POLYVANE_EDITOR_EXE, L"" POLYVANE_CLI_EXE};

// Binary mode keeps every byte as it is. A file that can't be opened gives an empty string, so
// callers have to check for that before they compare.
std::string bytesOfFile(const char* path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// An executable's resources, read as data without running it.
class Resources {
public:
    explicit Resources(const wchar_t* path)
        : module_(LoadLibraryExW(path, nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE))
    {
    }
    ~Resources()
    {
        if (module_)
            FreeLibrary(module_);
    }
    // To be checked before any lookup: Windows takes a null module for the running program, so
    // bytes() would then search the test's own executable.
    bool loaded() const { return module_ != nullptr; }

    // A resource that isn't there gives an empty string; the manifest test relies on this to show
    // that number 2 is absent.
    std::string bytes(const wchar_t* type, const wchar_t* name) const
    {
        HRSRC found = FindResourceW(module_, name, type);
        if (!found)
            return std::string();
        // LockResource gives a pointer into the loaded module, so the bytes are copied into the
        // string before the destructor unloads it. The lock itself needs no release.
        const char* data = static_cast<const char*>(LockResource(LoadResource(module_, found)));
        return std::string(data, SizeofResource(module_, found));
    }

    // Explorer shows the first icon group in the resource directory.
    std::wstring firstIconGroup() const
    {
        std::wstring first;
        // The lambda has to do without captures to serve as a C callback, so the address of the
        // result travels through the last parameter. Without any icon group the string stays
        // empty.
        EnumResourceNamesW(
            module_, kIconGroupType,
            [](HMODULE, LPCWSTR, LPWSTR name, LONG_PTR param) -> BOOL {
                // A resource name can be a number held in the pointer itself, which must not be
                // read as text. It is written with a # in front, so number 1 becomes #1.
                auto* out = reinterpret_cast<std::wstring*>(param);
                *out = IS_INTRESOURCE(name) ? L"#" + std::to_wstring(reinterpret_cast<ULONG_PTR>(name)) : name;
                // Stops the enumeration after the first name; going on would overwrite it with
                // later ones.
                return FALSE;
            },
            reinterpret_cast<LONG_PTR>(&first));
        return first;
    }

private:
    HMODULE module_;
};

// Gives the empty string when the file has no version record, or the record has no such string
// table or name.
std::wstring versionString(const wchar_t* path, const wchar_t* name)
{
    DWORD ignored = 0;
    // A file without a version record reports size 0, which leaves the vector empty and skips the
    // read below.
    std::vector<char> info(GetFileVersionInfoSizeW(path, &ignored));
    if (info.empty() || !GetFileVersionInfoW(path, 0, static_cast<DWORD>(info.size()), info.data()))
        return std::wstring();
    wchar_t* text = nullptr;
    UINT length = 0;
    const std::wstring query = std::wstring(L"\\StringFileInfo\\040904b0\\") + name;
    if (!VerQueryValueW(info.data(), query.c_str(), reinterpret_cast<void**>(&text), &length) || length == 0)
        return std::wstring();
    // The length counts the terminating null, which is left out: "Polyvane" is reported as 9 and
    // returned as 8 characters. The text lies inside info, so it has to be copied before that
    // buffer goes.
    return std::wstring(text, length - 1);
}

} // namespace

TEST(WindowsResources, BothProgramsShowPolyvanesIcon)
{
    const std::string png = bytesOfFile(POLYVANE_ICON_PNG);
    ASSERT_FALSE(png.empty());
    for (const wchar_t* program : kPrograms) {
        SCOPED_TRACE(program);
        const Resources resources(program);
        ASSERT_TRUE(resources.loaded());
        ASSERT_EQ(resources.firstIconGroup(), L"POLYVANE");
        // The group names its one picture by number: that picture is the PNG as it is.
        const std::string group = resources.bytes(kIconGroupType, L"POLYVANE");
        // A 6-byte header and one 14-byte entry make 20 bytes, so this size proves that the group
        // holds a single picture. The entry ends with the picture's number, low byte first, at
        // bytes 18 and 19.
        ASSERT_EQ(group.size(), 6u + 14u);
        const WORD id = static_cast<WORD>(static_cast<unsigned char>(group[18]) | static_cast<unsigned char>(group[19]) << 8);
        std::string picture = resources.bytes(kIconType, MAKEINTRESOURCEW(id));
        EXPECT_EQ(picture, png);
        // And Windows makes a 32 x 32 icon of it.
        HICON icon = CreateIconFromResourceEx(reinterpret_cast<BYTE*>(picture.data()), static_cast<DWORD>(picture.size()),
                                              TRUE, 0x00030000, 0, 0, LR_DEFAULTCOLOR);
        ASSERT_NE(icon, nullptr);
        ICONINFO info{};
        BITMAP bitmap{};
        ASSERT_TRUE(GetIconInfo(icon, &info));
        GetObjectW(info.hbmColor, sizeof bitmap, &bitmap);
        EXPECT_EQ(bitmap.bmWidth, 32);
        EXPECT_EQ(bitmap.bmHeight, 32);
        // GetIconInfo makes both bitmaps anew for the caller, so destroying the icon alone would
        // leave them behind.
        DeleteObject(info.hbmColor);
        DeleteObject(info.hbmMask);
        DestroyIcon(icon);
    }
}

TEST(WindowsResources, BothManifestsAskForUtf8HighDpiLongPathsAndCommonControls6)
{
    for (const wchar_t* program : kPrograms) {
        SCOPED_TRACE(program);
        const Resources resources(program);
        ASSERT_TRUE(resources.loaded());
        // Windows looks for a program's manifest under number 1. The parts below are matched as
        // plain text, so other spacing, quoting or attribute order in the manifest fails the test
        // too.
        const std::string manifest = resources.bytes(kManifestType, MAKEINTRESOURCEW(1));
        for (const char* part :
             {"<activeCodePage xmlns=\"http://schemas.microsoft.com/SMI/2019/WindowsSettings\">UTF-8</activeCodePage>",
              ">PerMonitorV2, PerMonitor</dpiAwareness>", ">true/pm</dpiAware>",
              "<longPathAware xmlns=\"http://schemas.microsoft.com/SMI/2016/WindowsSettings\">true</longPathAware>",
              "<supportedOS Id=\"{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}\"/>", "name=\"Microsoft.Windows.Common-Controls\" version=\"6.0.0.0\"",
              "level=\"asInvoker\""})
            EXPECT_NE(manifest.find(part), std::string::npos) << part;
        // One manifest: wx's own is left out.
        EXPECT_TRUE(resources.bytes(kManifestType, MAKEINTRESOURCEW(2)).empty());
    }
}

TEST(WindowsResources, BothProgramsHaveAVersionRecord)
{
    // Both arrays follow the order of kPrograms, the editor first, and are matched to it by index.
    // A third program would need an entry in each and a higher loop bound.
    const std::wstring descriptions[] = {L"Polyvane Unreal Editing Tool", L"Polyvane command-line tool for Unreal models"};
    const std::wstring names[] = {L"polyvane.exe", L"polyvane-cli.exe"};
    for (std::size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(kPrograms[i]);
        EXPECT_EQ(versionString(kPrograms[i], L"ProductName"), L"Polyvane");
        EXPECT_EQ(versionString(kPrograms[i], L"FileDescription"), descriptions[i]);
        EXPECT_EQ(versionString(kPrograms[i], L"FileVersion"), L"" POLYVANE_VERSION);
        EXPECT_EQ(versionString(kPrograms[i], L"ProductVersion"), L"" POLYVANE_VERSION);
        EXPECT_EQ(versionString(kPrograms[i], L"OriginalFilename"), names[i]);
        EXPECT_NE(versionString(kPrograms[i], L"LegalCopyright").find(L"MIT"), std::wstring::npos);
    }
}
