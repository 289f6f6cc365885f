/*
 * Feeds short registry texts to the Wine registry reader and checks which folder value comes back,
 * then how Windows paths turn into paths inside a Wine prefix. The texts are read through a string
 * stream, so no Wine installation is needed.
 */
#include "wine_registry.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

const char* const kKey = "Software\\Unreal Technology\\Installed Apps\\Unreal";

std::optional<std::string> folderIn(const std::string& file)
{
    std::istringstream in(file);
    return readWineRegistryString(in, kKey, "Folder");
}

// Another key ahead of the wanted one holds the same value name with a wrong folder, which catches
// a reader that ignores keys. The wanted key is spelled SOFTWARE here and Software in kKey, so key
// names have to match in any case.
std::string registryWith(const std::string& valueLine)
{
    return "WINE REGISTRY Version 2\n\n"
           "[Software\\\\Other] 1\n\"Folder\"=\"C:\\\\Wrong\"\n\n"
           "[SOFTWARE\\\\Unreal Technology\\\\Installed Apps\\\\Unreal] 1700000000\n"
           "#time=1d9a\n" +
           valueLine + "\n\n[Software\\\\Later] 1\n";
}

} // namespace

TEST(WineRegistry, FindsTheFolderValueUnderItsKeyOnly)
{
    struct Row {
        std::string valueLine;
        std::optional<std::string> expected;
    };
    const std::string ninetyNine(99, 'x');
    const std::string hundred(100, 'x');
    const Row rows[] = {
        {"\"Folder\"=\"C:\\\\UnrealGold\"", "C:\\UnrealGold"},
        {"\"folder\"=str(2):\"D:\\\\Games\\\\Unreal\"", "D:\\Games\\Unreal"},
        {"\"Folder\"=\"a \\\"quoted\\\" name\"", "a \"quoted\" name"},
        {"\"Other\"=\"C:\\\\Nope\"", std::nullopt},
        {"\"Folder\"=dword:00000001", std::nullopt},
        // 99 characters and the terminator fill the 100 bytes; one more is refused whole.
        {"\"Folder\"=\"" + ninetyNine + "\"", ninetyNine},
        {"\"Folder\"=\"" + hundred + "\"", std::nullopt},
    };
    for (const Row& row : rows)
        EXPECT_EQ(folderIn(registryWith(row.valueLine)), row.expected) << row.valueLine;
    EXPECT_EQ(folderIn("WINE REGISTRY Version 2\n"), std::nullopt);
}

TEST(WineRegistry, DrivePathsMapIntoThePrefix)
{
    EXPECT_EQ(winePathToUnix("C:\\UnrealGold\\System", "/home/u/.wine"), "/home/u/.wine/drive_c/UnrealGold/System");
    // A drive other than C is reached through dosdevices.
    EXPECT_EQ(winePathToUnix("d:\\Unreal", "/p"), "/p/dosdevices/d:/Unreal");
    EXPECT_EQ(winePathToUnix("/already/unix", "/p"), "/already/unix");
}
