/*
 * Checks the recent-files list and its menu labels by adding, removing and reading back entries,
 * then comparing the order that results. An entry is either a data and animation pair or a mesh
 * named within a package, and two small builders make one of each kind. Several tests compare the
 * list as menu labels, which show position and identity together. No test creates a file, so the
 * paths work as plain strings.
 */
#include "recent_files.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// pair(3) gives "/models/m3_d.3d" and "/models/m3_a.3d". The two package fields stay empty,
// because an entry with both kinds filled counts as neither.
RecentEntry pair(int n)
{
    return {"/models/m" + std::to_string(n) + "_d.3d", "/models/m" + std::to_string(n) + "_a.3d", {}, {}};
}

RecentEntry mesh(const std::string& package, const std::string& name)
{
    return {{}, {}, package, name};
}

std::vector<std::string> labels(const RecentFiles& recent)
{
    std::vector<std::string> shown;
    // Each label is numbered from the entry's index, so a wrong order shows up as a wrong string.
    for (std::size_t i = 0; i < recent.entries().size(); ++i)
        shown.push_back(recentMenuLabel(i, recent.entries()[i]));
    return shown;
}

} // namespace

TEST(RecentFiles, NewestFirstNoRepeatsAtMostEight)
{
    RecentFiles recent;
    for (int n = 1; n <= 10; ++n)
        recent.add(pair(n));
    // Ten adds into eight places: pairs 1 and 2 have dropped off the old end, leaving 10 at the
    // front and 3 at the back.
    ASSERT_EQ(recent.entries().size(), RecentFiles::kMaxEntries);
    EXPECT_EQ(recent.entries().front().dataPath, pair(10).dataPath);
    EXPECT_EQ(recent.entries().back().dataPath, pair(3).dataPath);

    // Opened again: moves to the front, with the partner it has now (after a Save As, the old animation).
    recent.add({pair(5).dataPath, "/elsewhere/other_a.3d", {}, {}});
    // The data path alone decides that this is the same pair. The differing animation path
    // replaces the old one instead of making a ninth entry.
    EXPECT_EQ(recent.entries().size(), RecentFiles::kMaxEntries);
    EXPECT_EQ(recent.entries().front().animPath, "/elsewhere/other_a.3d");
    EXPECT_EQ(recent.entries()[1].dataPath, pair(10).dataPath);

    recent.remove(0);
    recent.remove(99); // past the end: nothing
    EXPECT_EQ(recent.entries().size(), RecentFiles::kMaxEntries - 1);
    EXPECT_EQ(recent.entries().front().dataPath, pair(10).dataPath);
}

TEST(RecentFiles, APackageMeshIsOneEntryWhateverTheLetterCaseOfItsName)
{
    RecentFiles recent;
    recent.add(mesh("/game/System/Weapons.u", "Rifle"));
    recent.add(mesh("/game/System/Weapons.u", "Pistol"));
    recent.add(mesh("/mod/System/Weapons.u", "Rifle")); // another package file
    // A pair whose data file has the package file's path is still another model.
    recent.add({"/game/System/Weapons.u", "/game/System/Weapons_a.3d", {}, {}});
    // Differs from the first mesh only in case, so it replaces that entry and brings its own
    // spelling: five adds leave four entries.
    recent.add(mesh("/game/System/Weapons.u", "RIFLE"));
    EXPECT_EQ(labels(recent), (std::vector<std::string>{"&1 /game/System/Weapons.u: RIFLE", "&2 /game/System/Weapons.u",
                                                        "&3 /mod/System/Weapons.u: Rifle",
                                                        "&4 /game/System/Weapons.u: Pistol"}));
}

TEST(RecentFiles, ReadBackKeepsTheOrderAndDropsWhatIsNeitherAWholePairNorAWholeMesh)
{
    const RecentFiles recent({
        pair(1),
        {"", "/a_a.3d", {}, {}},
        mesh("C:\\Games\\Unreal\\System\\Weapons.u", "Rifle"),
        pair(2),
        {{}, {}, "/p/Half.u", ""},
        {{}, {}, "", "NoPackage"},
        {"/m/both_d.3d", "/m/both_a.3d", "/p/Both.u", "Both"}, // which one? neither
        {"/b_d.3d", "", "/p/B.u", ""},
        pair(1),
        mesh("C:\\Games\\Unreal\\System\\Weapons.u", "rifle"),
        {"/b_d.3d", "", {}, {}},
        pair(3),
    });
    // Four of the twelve survive. Of two equal entries the earlier one stays, so the label reads
    // "Rifle" and not "rifle", the reverse of what add() does.
    EXPECT_EQ(labels(recent),
              (std::vector<std::string>{"&1 /models/m1_d.3d", "&2 C:\\Games\\Unreal\\System\\Weapons.u: Rifle",
                                        "&3 /models/m2_d.3d", "&4 /models/m3_d.3d"}));
}

TEST(RecentFiles, MenuLabelsNumberTheEntriesAndShowAmpersands)
{
    // A single & marks the shortcut digit in a menu, so an & belonging to a path is doubled. The
    // digit is the index plus one.
    EXPECT_EQ(recentMenuLabel(0, {"/m/rock&roll_d.3d", "/m/rock&roll_a.3d", {}, {}}), "&1 /m/rock&&roll_d.3d");
    EXPECT_EQ(recentMenuLabel(7, pair(4)), "&8 /models/m4_d.3d");
    EXPECT_EQ(recentMenuLabel(2, mesh("/R&D/Guns&Ammo.u", "Big&Small")), "&3 /R&&D/Guns&&Ammo.u: Big&&Small");
}

TEST(RecentFiles, ARecordedEntryNamesItsFilesFromAnyFolder)
{
    namespace fs = std::filesystem;
    const fs::path here = fs::current_path();
    const RecentEntry recorded = recordedPackageMesh("System/../System/Weapons.u", "Rifle");
    // The relative path is joined to the current folder and "System/.." is folded away, although
    // nothing here creates the file.
    EXPECT_EQ(recorded.packagePath, (here / "System" / "Weapons.u").u8string());
    EXPECT_EQ(recorded.meshName, "Rifle");
    EXPECT_TRUE(recorded.isWhole());
    const RecentEntry pairOf = recordedPair("robot_d.3d", (here / "robot_a.3d").u8string());
    EXPECT_EQ(pairOf.dataPath, (here / "robot_d.3d").u8string());
    EXPECT_EQ(pairOf.animPath, (here / "robot_a.3d").u8string());
    EXPECT_TRUE(pairOf.isWhole());
}
