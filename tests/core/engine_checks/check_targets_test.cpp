// Which pairs a path given to the checks stands for.

#include "check_fixture.h"
#include "check_targets.h"

#include <algorithm>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

// Gives each pair as its data and animation file names joined by a plus, sorted so that the order
// in which a folder is listed does not matter. The sort goes by character code, which puts
// capitals first: "TWO_D.3D" comes before "one_d.3d" below.
std::vector<std::string> dataNames(const CheckTargets& targets)
{
    std::vector<std::string> names;
    for (const PairPaths& pair : targets.pairs)
        names.push_back(fs::path(pair.dataPath).filename().string() + "+" +
                        fs::path(pair.animPath).filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

TEST_F(CheckTest, EitherFileOfAPairInAnyCase)
{
    writeText("Robot_D.3D", "");
    writeText("robot_A.3d", "");
    for (const char* picked : {"Robot_D.3D", "robot_A.3d"}) {
        const CheckTargets targets = findCheckTargets((dir() / picked).string());
        // The names come back as spelled on disk, whichever of the two files was picked.
        EXPECT_EQ(dataNames(targets), std::vector<std::string>{"Robot_D.3D+robot_A.3d"}) << picked;
        EXPECT_TRUE(targets.problems.empty());
    }
}

TEST_F(CheckTest, AFolderIsSearchedToTheBottomWhateverTheCase)
{
    writeText("a/one_d.3d", "");
    writeText("a/one_a.3d", "");
    writeText("a/b/c/TWO_D.3D", "");
    writeText("a/b/c/two_a.3D", "");
    // A data file without its partner gives no pair but a problem naming the absent lone_a.3d. The
    // text file gives neither.
    writeText("a/b/lone_d.3d", "");
    writeText("a/b/readme.txt", "");
    const CheckTargets targets = findCheckTargets((dir() / "a").string());
    EXPECT_EQ(dataNames(targets), (std::vector<std::string>{"TWO_D.3D+two_a.3D", "one_d.3d+one_a.3d"}));
    ASSERT_EQ(targets.problems.size(), 1u);
    EXPECT_NE(targets.problems[0].find("lone_a.3d"), std::string::npos);
}

TEST_F(CheckTest, APackageFolderGivesThePairsItsScriptsImport)
{
    writeText("Pkg/Classes/Thing.uc",
              "#exec MESH IMPORT MESH=Thing ANIVFILE=Models\\Thing_a.3d DATAFILE=Models\\Thing_d.3d\n"
              "#exec MESH IMPORT MESH=Gone ANIVFILE=Models\\gone_a.3d DATAFILE=Models\\gone_d.3d\n");
    writeText("Pkg/models/thing_d.3d", "");
    writeText("Pkg/models/thing_a.3d", "");
    // A complete pair that no script imports stays out, which shows that the folder is not simply
    // searched.
    writeText("Pkg/models/unused_d.3d", "");
    writeText("Pkg/models/unused_a.3d", "");
    const CheckTargets targets = findCheckTargets((dir() / "Pkg").string());
    EXPECT_EQ(dataNames(targets), std::vector<std::string>{"thing_d.3d+thing_a.3d"});
    ASSERT_EQ(targets.problems.size(), 1u);
    EXPECT_NE(targets.problems[0].find("gone_d.3d"), std::string::npos);
    EXPECT_NE(targets.problems[0].find("line 2"), std::string::npos);
}

TEST_F(CheckTest, AFolderWhoseScriptsImportNoMeshIsSearched)
{
    // A texture import does not count as a mesh import, so the folders below are still searched.
    writeText("Mod/Classes/Code.uc", "class Code extends Actor;\n#exec TEXTURE IMPORT NAME=A FILE=a.pcx\n");
    writeText("Mod/Sub/Models/one_d.3d", "");
    writeText("Mod/Sub/Models/one_a.3d", "");
    EXPECT_EQ(dataNames(findCheckTargets((dir() / "Mod").string())), std::vector<std::string>{"one_d.3d+one_a.3d"});
}

TEST_F(CheckTest, ScriptsAreReadOncePerRun)
{
    writeText("Pkg/Classes/Thing.uc", "#exec MESH IMPORT MESH=Thing DATAFILE=Models\\thing_d.3d\n"
                                      "#exec MESH SEQUENCE MESH=Thing SEQ=All NUMFRAMES=0\n");
    CheckRun run(gameProfile(Game::Ut));
    const std::vector<ScriptFile>& first = run.scriptsOf((dir() / "Pkg").string());
    // With the script emptied on disk, a second read would give no directives. The same address
    // and the two directives still held show that the first result was kept.
    writeText("Pkg/Classes/Thing.uc", "");
    EXPECT_EQ(&run.scriptsOf((dir() / "Pkg").string()), &first);
    EXPECT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0].directives.size(), 2u);
}

} // namespace
