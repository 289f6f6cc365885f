#include "model_files.h"

#include <gtest/gtest.h>

namespace {

struct PairCase {
    const char* picked;
    const char* dataPath;
    const char* animPath;
};

// The partner always swaps the last five characters, whatever they are.
const PairCase kPairCases[] = {
    {R"(C:\models\robot_d.3d)", R"(C:\models\robot_d.3d)", R"(C:\models\robot_a.3d)"},
    {R"(C:\models\robot_a.3d)", R"(C:\models\robot_d.3d)", R"(C:\models\robot_a.3d)"},
    {R"(C:\models\robot.3d)", R"(C:\models\robot.3d)", R"(C:\models\rob_a.3d)"},
    {R"(C:\models\ROBOT_A.3D)", R"(C:\models\ROBOT_A.3D)", R"(C:\models\ROBOT_a.3d)"},
    {"/models/robot_a.3d", "/models/robot_d.3d", "/models/robot_a.3d"},
    // No extension: the whole name is the title.
    {"/models/robot_a", "/models/ro_d.3d", "/models/robot_a"},
    {"/models/robot", "/models/robot", "/models/_a.3d"},
    // A dot in a folder name is not the file's extension.
    {"/my.models/robot_a", "/my.models/ro_d.3d", "/my.models/robot_a"},
    // Shorter than the cut.
    {"x_a", "_d.3d", "x_a"},
};

TEST(PairPaths, PartnerFollowsFromTheTitle)
{
    for (const PairCase& c : kPairCases) {
        SCOPED_TRACE(c.picked);
        const PairPaths paths = derivePairPaths(c.picked);
        EXPECT_EQ(paths.dataPath, c.dataPath);
        EXPECT_EQ(paths.animPath, c.animPath);
    }
}

} // namespace
