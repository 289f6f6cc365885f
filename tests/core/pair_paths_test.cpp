#include "model_files.h"
#include "pair_finding.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

void writeText(const fs::path& path, const std::string& text)
{
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

struct NameCase {
    const char* name;
    const char* dataFile; // as it lies in Models/
    const char* animFile;
    const char* picked;   // which of them is picked
    const char* script;   // Classes/Pair.uc, or nothing
};

// Spellings seen in real packages. The partner is found on any file system.
const NameCase kNameCases[] = {
    {"lower_data_upper_anim", "skaarj_d.3d", "SKAARJ_A.3D", "skaarj_d.3d", nullptr},
    {"upper_anim_picked", "skaarj_d.3d", "SKAARJ_A.3D", "SKAARJ_A.3D", nullptr},
    {"mixed_extension", "GrBase_d.3D", "GrBase_a.3D", "GrBase_d.3D", nullptr},
    {"all_upper", "FISH_D.3D", "FISH_A.3D", "FISH_D.3D", nullptr},
    {"upper_suffix_anim_picked", "X_D.3D", "X_A.3D", "X_A.3D", nullptr},
    {"no_suffix_by_script", "DATA20.3D", "ANIV20.3D", "DATA20.3D",
     "#exec MESH IMPORT MESH=Twenty ANIVFILE=MODELS\\aniv20.3d DATAFILE=MODELS\\data20.3d\n"},
    {"no_suffix_anim_picked_by_script", "DATA20.3D", "ANIV20.3D", "ANIV20.3D",
     "#exec MESH IMPORT MESH=Twenty ANIVFILE=MODELS\\aniv20.3d DATAFILE=MODELS\\data20.3d\n"},
    {"suffix_without_underscore", "titand.3d", "titana.3d", "titand.3d",
     "#exec MESH IMPORT MESH=Titan ANIVFILE=Models\\titana.3d DATAFILE=Models\\titand.3d\n"},
    {"digit_after_suffix", "Soldr_d1.3d", "Soldr_a1.3d", "Soldr_a1.3d",
     "#exec MESH IMPORT MESH=Soldier ANIVFILE=Models/Soldr_a1.3d DATAFILE=Models/Soldr_d1.3d\n"},
    // The name gives a partner that is not there; the script names another.
    {"script_beats_a_missing_partner", "gun_d.3d", "gun_anim.3d", "gun_d.3d",
     "#exec MESH IMPORT MESH=Gun ANIVFILE=Models\\gun_anim.3d DATAFILE=Models\\gun_d.3d\n"},
};

class PairNames : public ::testing::TestWithParam<NameCase> {};

TEST_P(PairNames, EitherFileOpensThePair)
{
    const NameCase& c = GetParam();
    TempDir dir;
    const fs::path models = dir.path() / "Pkg" / "Models";
    fs::create_directories(models);
    const PairBytes pair = makePair(3, 4, 2);
    writeBytes((models / c.dataFile).string(), pair.data);
    writeBytes((models / c.animFile).string(), pair.anim);
    if (c.script)
        writeText(dir.path() / "Pkg" / "Classes" / "Pair.uc", c.script);

    const std::string picked = (models / c.picked).string();
    const PairPaths paths = derivePairPaths(picked);
    EXPECT_EQ(fs::path(paths.dataPath), models / c.dataFile);
    EXPECT_EQ(fs::path(paths.animPath), models / c.animFile);

    ModelStore store;
    ScriptedUi ui;
    openScripted(store, ui, picked);
    EXPECT_TRUE(store.modelOpen);
    EXPECT_TRUE(ui.errorPaths.empty());
    EXPECT_FALSE(store.isIncomplete());
}

// Names the case in test lists and failure messages instead of its bytes.
void PrintTo(const NameCase& c, std::ostream* os)
{
    *os << c.name;
}

INSTANTIATE_TEST_SUITE_P(Spellings, PairNames, ::testing::ValuesIn(kNameCases),
                         [](const auto& param) { return std::string(param.param.name); });

struct GuessCase {
    const char* picked;
    const char* dataPath;
    const char* animPath;
};

// With no partner on the disk and no script, the partner the name asks for,
// so that "Could not open the file" names what was looked for.
const GuessCase kGuessCases[] = {
    {"/none/robot_d.3d", "/none/robot_d.3d", "/none/robot_a.3d"},
    {"/none/robot_a.3d", "/none/robot_d.3d", "/none/robot_a.3d"},
    {"/none/ROBOT_A.3D", "/none/ROBOT_D.3D", "/none/ROBOT_A.3D"},
    {R"(C:\models\Robot_D.3d)", R"(C:\models\Robot_D.3d)", R"(C:\models\Robot_A.3d)"},
    {"/none/robot.3d", "/none/robot.3d", "/none/robot_a.3d"},
    {"/none/robot", "/none/robot", "/none/robot_a.3d"},
    // A dot in a folder name is not the file's extension.
    {"/my.models/robot_a", "/my.models/robot_d", "/my.models/robot_a"},
    {"x_a", "x_d", "x_a"},
};

TEST(PairPaths, WithoutAPartnerTheNameTellsWhatWasLookedFor)
{
    for (const GuessCase& c : kGuessCases) {
        SCOPED_TRACE(c.picked);
        const PairPaths paths = derivePairPaths(c.picked);
        EXPECT_EQ(paths.dataPath, c.dataPath);
        EXPECT_EQ(paths.animPath, c.animPath);
    }
}

// A file whose partner is itself (a script naming it twice, a link) would
// be read as both halves, and a save would write mesh data over it.
TEST(PairPaths, TwoPathsOfOneFileAreRefusedBeforeAnythingIsRead)
{
    TempDir dir;
    const PairFiles pair = writePair(dir.path(), "vane", makePair(3, 4, 2));
    const Bytes before = readBytes(pair.anim);
    const fs::path hard = dir.path() / "hard_d.3d";
    fs::create_hard_link(pair.anim, hard);
    std::vector<std::pair<std::string, std::string>> pairs{{hard.string(), pair.anim}, {pair.anim, pair.anim}};
#ifndef _WIN32
    const fs::path soft = dir.path() / "soft_d.3d";
    fs::create_symlink(pair.anim, soft);
    pairs.emplace_back(soft.string(), pair.anim);
#endif
    for (const auto& [data, anim] : pairs) {
        SCOPED_TRACE(data);
        ModelStore store;
        ScriptedUi ui;
        EXPECT_EQ(openPairFiles(store, ui, {data, anim}, data), OpenOutcome::Failed);
        EXPECT_FALSE(store.modelOpen);
        EXPECT_EQ(ui.takeCalls(), (std::vector<std::string>{
                                      "showFileError: The mesh data file and the animation file are the same file"}));
        EXPECT_EQ(ui.errorPaths, std::vector<std::string>{anim});
    }
    // Picked by a script that names the file twice.
    const fs::path models = dir.path() / "Pkg" / "Models";
    fs::create_directories(models);
    writeBytes((models / "self.3d").string(), before);
    writeText(dir.path() / "Pkg" / "Classes" / "Self.uc",
              "#exec MESH IMPORT MESH=Self ANIVFILE=Models\\self.3d DATAFILE=Models\\SELF.3D\n");
    ModelStore store;
    ScriptedUi ui;
    openScripted(store, ui, (models / "self.3d").string());
    EXPECT_FALSE(store.modelOpen);
    EXPECT_EQ(readBytes(pair.anim), before);
}

} // namespace
