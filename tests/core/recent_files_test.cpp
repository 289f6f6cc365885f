#include "recent_files.h"

#include <gtest/gtest.h>

namespace {

RecentPair pair(int n)
{
    return {"/models/m" + std::to_string(n) + "_d.3d", "/models/m" + std::to_string(n) + "_a.3d"};
}

std::vector<std::string> dataPaths(const RecentFiles& recent)
{
    std::vector<std::string> paths;
    for (const RecentPair& held : recent.pairs())
        paths.push_back(held.dataPath);
    return paths;
}

} // namespace

TEST(RecentFiles, NewestFirstNoRepeatsAtMostEight)
{
    RecentFiles recent;
    for (int n = 1; n <= 10; ++n)
        recent.add(pair(n));
    ASSERT_EQ(recent.pairs().size(), RecentFiles::kMaxPairs);
    EXPECT_EQ(recent.pairs().front().dataPath, pair(10).dataPath);
    EXPECT_EQ(recent.pairs().back().dataPath, pair(3).dataPath);

    // Opened again: moves to the front, with the partner it has now (after a Save As, the old animation).
    recent.add({pair(5).dataPath, "/elsewhere/other_a.3d"});
    EXPECT_EQ(recent.pairs().size(), RecentFiles::kMaxPairs);
    EXPECT_EQ(recent.pairs().front().animPath, "/elsewhere/other_a.3d");
    EXPECT_EQ(dataPaths(recent)[1], pair(10).dataPath);

    recent.remove(0);
    recent.remove(99); // past the end: nothing
    EXPECT_EQ(recent.pairs().size(), RecentFiles::kMaxPairs - 1);
    EXPECT_EQ(recent.pairs().front().dataPath, pair(10).dataPath);
}

TEST(RecentFiles, ReadBackKeepsTheOrderAndDropsWhatCannotBeOpened)
{
    const RecentFiles recent({pair(1), {"", "/a_a.3d"}, pair(2), pair(1), {"/b_d.3d", ""}, pair(3)});
    EXPECT_EQ(dataPaths(recent), (std::vector<std::string>{pair(1).dataPath, pair(2).dataPath, pair(3).dataPath}));
}

TEST(RecentFiles, MenuLabelsNumberTheEntriesAndShowAmpersands)
{
    EXPECT_EQ(recentMenuLabel(0, {"/m/rock&roll_d.3d", "/m/rock&roll_a.3d"}), "&1 /m/rock&&roll_d.3d");
    EXPECT_EQ(recentMenuLabel(7, pair(4)), "&8 /models/m4_d.3d");
}
