/*
 * Lays out small script packages in temporary folders, gives a data and animation file pair to the
 * package search, and checks which meshes, sequences and skin paths come back. Most tests write
 * the pair first, then the scripts in a Classes folder around it, and then call findPackageMeshes,
 * since the search works on what lies on the disk at that moment. Others open the pair through a
 * ModelStore and look at the package and the mesh choice kept there. Letter case in the names
 * differs between script and disk on purpose in many of them.
 */
#include "model_files.h"
#include "package_choice.h"
#include "package_files.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

void writeText(const fs::path& path, const std::string& text)
{
    // An output stream does not make missing folders, so they come first; folders that exist
    // already are left as they are.
    fs::create_directories(path.parent_path());
    // The unnamed stream closes at the end of this statement, so the text is on the disk before a
    // search runs. Binary mode keeps line ends and zero bytes as given, which the UTF-16 script
    // needs.
    std::ofstream(path, std::ios::binary) << text;
}

// One mesh with one sequence and three skins, each skin a different case: in PackageTree, Wood
// differs from its file by letter case, Gilt has its file in another folder with another
// extension, and Lost has no file at all.
const char* const kScript = "#exec MESH IMPORT MESH=Vane ANIVFILE=MODELS\\Vane_a.3d DATAFILE=MODELS\\Vane_d.3d\n"
                            "#exec MESH SEQUENCE MESH=Vane SEQ=Spin STARTFRAME=0 NUMFRAMES=2\n"
                            "#exec TEXTURE IMPORT NAME=Wood FILE=MODELS\\Wood.pcx\n"
                            "#exec TEXTURE IMPORT NAME=Gilt FILE=Textures\\gilt.bmp\n"
                            "#exec TEXTURE IMPORT NAME=Lost FILE=Models\\lost.pcx\n"
                            "#exec MESHMAP SETTEXTURE MESHMAP=Vane NUM=0 TEXTURE=Wood\n"
                            "#exec MESHMAP SETTEXTURE MESHMAP=Vane NUM=1 TEXTURE=Gilt\n"
                            "#exec MESHMAP SETTEXTURE MESHMAP=Vane NUM=2 TEXTURE=Lost\n";

// A package laid out as modders do, its names in other cases than the script's.
struct PackageTree {
    // Must stay above package, whose initialiser calls dir.path(): members are initialised in the
    // order they are declared.
    TempDir dir;
    fs::path package = dir.path() / "MyPackage";
    PairFiles pair;

    PackageTree()
    {
        fs::create_directories(package / "models");
        // Done in the body and not in an initialiser, so that the models folder exists before the
        // pair is written to it.
        pair = writePair(package / "models", "vane", makePair(3, 4, 2));
        writeText(package / "CLASSES" / "Vane.UC", kScript);
        writeText(package / "CLASSES" / "Notes.txt", "#exec MESH IMPORT MESH=Wrong DATAFILE=vane_d.3d\n");
        writeText(package / "models" / "WOOD.PCX", "pcx");
        writeText(package / "Skins" / "gilt.png", "png"); // converted, and moved
    }
};

TEST(PackageFiles, FindsTheScriptAndSkinsWhateverTheirCase)
{
    PackageTree tree;
    // at(0) throws on an empty list, so finding no mesh fails the test here instead of reading
    // past the end.
    const PackageInfo info = findPackageMeshes(tree.pair.data, tree.pair.anim).at(0);
    ASSERT_TRUE(info.found());
    // Compared as paths, not as strings, so that the kind of slash does not matter on Windows.
    EXPECT_EQ(fs::u8path(info.scriptPath), tree.package / "CLASSES" / "Vane.UC");
    EXPECT_EQ(fs::u8path(info.packageFolder), tree.package);
    ASSERT_EQ(info.sequences.size(), 1u);
    ASSERT_EQ(info.skins.size(), 3u);
    EXPECT_EQ(fs::u8path(info.skins[0].path), tree.package / "models" / "WOOD.PCX");
    // The script says Textures\gilt.bmp, yet the png in Skins is accepted for it: the base name is
    // what the two share.
    EXPECT_EQ(fs::u8path(info.skins[1].path), tree.package / "Skins" / "gilt.png");
    // A skin without a file keeps its entry with an empty path, which is why three skins are
    // counted above and not two.
    EXPECT_EQ(info.skins[2].path, "");
}

TEST(PackageFiles, AClassesFolderBesideTheModelCounts)
{
    TempDir dir;
    // The pair lies right in the temporary folder, so that folder itself is the package and
    // DATAFILE= has no folder part.
    const PairFiles pair = writePair(dir.path(), "vane", makePair(3, 4, 2));
    // Saved by a Windows editor as UTF-16.
    std::string wide = "\xFF\xFE";
    // After the FF FE mark each character is followed by a zero byte, which is little-endian
    // UTF-16 for plain ASCII text. The loop runs over a std::string because the bare literal would
    // also yield its closing zero.
    for (const char c : std::string("#exec MESH IMPORT MESH=Vane DATAFILE=vane_d.3d\n"))
        wide += std::string{c, '\0'};
    writeText(dir.path() / "classes" / "vane.uc", wide);
    const PackageInfo info = findPackageMeshes(pair.data, pair.anim).at(0);
    EXPECT_EQ(info.meshName, "Vane");
    EXPECT_EQ(fs::u8path(info.packageFolder), dir.path());
}

// One place for the pair within a package, with the DATAFILE= path that leads there from the
// package folder.
struct ShapeCase {
    const char* name;
    const char* modelFolder; // under the package folder
    const char* dataFile;    // DATAFILE= as the script writes it
};

// However deep the model lies, the script names it from the package folder.
const ShapeCase kShapes[] = {
    {"one_level", "Models", "MODELS\\Vane_d.3D"},
    {"two_levels", "Models/Skull", "MODELS\\Skull\\vane_d.3d"},
    {"three_levels_forward_slashes", "models/UMS/Drone", "Models/ums/DRONE/vane_d.3d"},
    {"beside_classes", ".", "vane_d.3d"},
};

class PackageShapes : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(PackageShapes, TheScriptIsFoundFromTheModelsFolderUp)
{
    TempDir dir;
    const fs::path package = dir.path() / "HeadHunter";
    // For beside_classes this ends in "/.", the package folder itself spelled another way.
    const fs::path folder = package / GetParam().modelFolder;
    fs::create_directories(folder);
    const PairFiles pair = writePair(folder, "vane", makePair(3, 4, 2));
    writeText(package / "Classes" / "SkullItem.uc",
              std::string("#exec MESH IMPORT MESH=Skull DATAFILE=") + GetParam().dataFile + "\n"
              "#exec MESH SEQUENCE MESH=Skull SEQ=Spin STARTFRAME=0 NUMFRAMES=2\n");
    // A package of its own above: the nearest folder that imports the pair is the one.
    writeText(dir.path() / "Classes" / "Outer.uc", "#exec MESH IMPORT MESH=Outer DATAFILE=vane_d.3d\n");
    const PackageInfo info = findPackageMeshes(pair.data, pair.anim).at(0);
    EXPECT_EQ(info.meshName, "Skull");
    // The folder must come back in its plain form, also when the model folder was given with a "."
    // part.
    EXPECT_EQ(fs::u8path(info.packageFolder), package.lexically_normal());
    EXPECT_EQ(info.sequences.size(), 1u);
}

// Names the case in test lists and failure messages instead of its bytes.
void PrintTo(const ShapeCase& c, std::ostream* os)
{
    *os << c.name;
}

// GoogleTest builds the test names from what the lambda returns, so each case name must be unique
// and without spaces or dashes.
INSTANTIATE_TEST_SUITE_P(Folders, PackageShapes, ::testing::ValuesIn(kShapes),
                         [](const auto& param) { return std::string(param.param.name); });

// A Classes folder nearer the model whose scripts name other files is no
// package of this pair, and a line naming a file elsewhere is not its line.
TEST(PackageFiles, OnlyLinesThatResolveToThePairCount)
{
    TempDir dir;
    const fs::path package = dir.path() / "Pkg";
    fs::create_directories(package / "Models");
    const PairFiles pair = writePair(package / "Models", "vane", makePair(3, 4, 2));
    // Seen from Models, this path leads to Models/Old/vane_d.3d. The file name fits but the place
    // does not, so the search has to go on to the folder above.
    writeText(package / "Models" / "Classes" / "Near.uc", "#exec MESH IMPORT MESH=Near DATAFILE=Old\\vane_d.3d\n");
    // Four imports, two of which count. Elsewhere points to Backup, OtherAnim has the right data
    // file with another animation file, DataOnly leaves the animation file out, and Both names the
    // two files of the pair.
    writeText(package / "Classes" / "Vane.uc",
              "#exec MESH IMPORT MESH=Elsewhere DATAFILE=Backup\\vane_d.3d\n"
              "#exec MESH IMPORT MESH=OtherAnim DATAFILE=Models\\vane_d.3d ANIVFILE=Models\\spin_a.3d\n"
              "#exec MESH IMPORT MESH=DataOnly DATAFILE=Models\\vane_d.3d\n"
              "#exec MESH IMPORT MESH=Both DATAFILE=Models\\vane_d.3d ANIVFILE=Models\\vane_a.3d\n");
    // The other animation file exists and has the same bytes, so OtherAnim can be turned down only
    // for naming a different file, not for a missing or unlike one.
    writeBytes((package / "Models" / "spin_a.3d").string(), readBytes(pair.anim));
    const std::vector<PackageInfo> meshes = findPackageMeshes(pair.data, pair.anim);
    ASSERT_EQ(meshes.size(), 2u);
    // Both is the last line of the script but comes first in the list: an import naming both files
    // goes before one naming the data file alone.
    EXPECT_EQ(meshes[0].meshName, "Both");
    EXPECT_EQ(meshes[1].meshName, "DataOnly");
}

// The left arm is the right one mirrored: both meshes are listed, and the
// view shows the chosen one as the game does.
TEST(PackageFiles, TwoScriptsAndAnUnmirroredCopyAreThreeMeshes)
{
    TempDir dir;
    const fs::path package = dir.path() / "Pkg";
    fs::create_directories(package / "Models");
    const PairFiles pair = writePair(package / "Models", "arm", makePair(3, 4, 2));
    writeText(package / "Classes" / "Arm.uc",
              "#exec MESH IMPORT MESH=RightArm ANIVFILE=Models\\arm_a.3d DATAFILE=Models\\arm_d.3d\n"
              "#exec MESH IMPORT MESH=LeftArm ANIVFILE=Models\\arm_a.3d DATAFILE=Models\\arm_d.3d UNMIRROR=1\n"
              "#exec MESH SEQUENCE MESH=LeftArm SEQ=Wave STARTFRAME=0 NUMFRAMES=2\n");
    writeText(package / "Classes" / "ArmMenu.uc",
              "#exec MESH IMPORT MESH=ArmMenu ANIVFILE=Models\\arm_a.3d DATAFILE=Models\\arm_d.3d\n");
    ModelStore store;
    ScriptedUi ui;
    openScripted(store, ui, pair.data);
    ASSERT_EQ(store.packageMeshes.size(), 3u);
    // All three imports name both files, so none fits better; they are listed script by script,
    // and in line order within Arm.uc.
    EXPECT_EQ(store.packageMeshes[0].meshName, "RightArm");
    EXPECT_EQ(store.packageMeshes[1].meshName, "LeftArm");
    EXPECT_EQ(store.packageMeshes[2].meshName, "ArmMenu");
    EXPECT_EQ(store.package.meshName, "RightArm");

    // Built while RightArm is still chosen, to compare with the mirrored frame later.
    FrameVertexBuffer plain;
    buildShownFrame(store, plain);
    EXPECT_FALSE(shownFacesWindReversed(store));
    // The lookup ignores case and gives the index that choosePackageMesh takes.
    ASSERT_EQ(packageMeshNamed(store, "leftarm"), std::optional<std::size_t>(1));
    ASSERT_TRUE(choosePackageMesh(store, 1));
    // The Wave line belongs to LeftArm; RightArm has no sequence of its own.
    EXPECT_EQ(store.package.sequences.size(), 1u);
    FrameVertexBuffer mirrored;
    buildShownFrame(store, mirrored);
    EXPECT_TRUE(shownFacesWindReversed(store));
    // Stops the test on unequal sizes, as the loop indexes both buffers by the same i.
    ASSERT_EQ(mirrored.size(), plain.size());
    // Values come in threes, and the first of each three changes sign: 0, 3 and 6 are negated
    // while 1, 2, 4 and 5 stay. Mirroring along one axis also turns the winding of the faces
    // round, hence the check above.
    for (std::size_t i = 0; i < plain.size(); ++i)
        EXPECT_EQ(mirrored[i], i % 3 == 0 ? -plain[i] : plain[i]) << i;
    // With three meshes the last index is 2. An index past it is refused, and the choice made
    // before stays.
    EXPECT_FALSE(choosePackageMesh(store, 3));
    EXPECT_EQ(store.package.meshName, "LeftArm");
}

// What a hostile Classes folder holds is read within bounds, and what a real
// script among it says still counts.
TEST(PackageFiles, AFolderFullOfLinesAndFilesStillGivesThePairsMesh)
{
    TempDir dir;
    const fs::path package = dir.path() / "Pkg";
    fs::create_directories(package / "Models");
    const PairFiles pair = writePair(package / "Models", "vane", makePair(3, 4, 2));
    // Each unnamed stream leaves an empty file behind, so the folder holds 3000 skins besides the
    // real one.
    for (int k = 0; k < 3000; ++k)
        std::ofstream(package / "Models" / ("skin" + std::to_string(k) + ".pcx"));
    writeText(package / "Models" / "WOOD.PCX", "pcx");
    // Over the size a script may have: not read, whatever it says.
    std::string huge = "#exec MESH IMPORT MESH=Huge DATAFILE=Models\\vane_d.3d\n";
    // Pads with spaces to 8388609 bytes, one more than 8 MiB. The import at the start stays well
    // formed, so Huge would be listed if the file were read.
    huge.resize((8u << 20) + 1, ' ');
    writeText(package / "Classes" / "A.uc", huge);
    std::string many;
    // Each turn adds one texture import and one sequence for Vane. The file number wraps round, so
    // T3000 names skin0.pcx again.
    for (int n = 0; n < 20000; ++n)
        many += "#exec TEXTURE IMPORT NAME=T" + std::to_string(n) + " FILE=Models\\skin" + std::to_string(n % 3000) +
                ".pcx\n#exec MESH SEQUENCE MESH=Vane SEQ=S" + std::to_string(n) + " STARTFRAME=0 NUMFRAMES=1\n";
    writeText(package / "Classes" / "B.uc", many);
    writeText(package / "Classes" / "Vane.uc", kScript);
    const std::vector<PackageInfo> meshes = findPackageMeshes(pair.data, pair.anim);
    ASSERT_EQ(meshes.size(), 1u);
    EXPECT_EQ(meshes[0].meshName, "Vane");
    // The 20000 sequences of B.uc and the Spin of Vane.uc, although B.uc does not import the mesh
    // itself.
    EXPECT_EQ(meshes[0].sequences.size(), 20001u);
    // Importing a texture makes no skin; the three SETTEXTURE lines of kScript do.
    ASSERT_EQ(meshes[0].skins.size(), 3u);
    EXPECT_EQ(fs::u8path(meshes[0].skins[0].path), package / "Models" / "WOOD.PCX");
}

TEST(PackageFiles, NothingOutsideAPackage)
{
    TempDir dir;
    fs::create_directories(dir.path() / "Models");
    const PairFiles pair = writePair(dir.path() / "Models", "vane", makePair(3, 4, 2));
    // There is a Models folder but no Classes folder yet, and the answer is an empty list, not an
    // entry without a name.
    EXPECT_TRUE(findPackageMeshes(pair.data, pair.anim).empty());
    // A script for another pair is not this one's.
    writeText(dir.path() / "Classes" / "Gun.uc", "#exec MESH IMPORT MESH=Gun DATAFILE=Models\\Gun_d.3d\n");
    EXPECT_TRUE(findPackageMeshes(pair.data, pair.anim).empty());
}

TEST(PackageFiles, FindPathNoCaseWalksEachPart)
{
    PackageTree tree;
    const std::string root = tree.package.u8string();
    EXPECT_EQ(fs::u8path(*findPathNoCase(root, "Models\\wood.pcx")), tree.package / "models" / "WOOD.PCX");
    // Normalised before comparing, as the path found may still hold the ".." part.
    EXPECT_EQ(fs::u8path(*findPathNoCase(root, "classes/../SKINS/Gilt.PNG")).lexically_normal(),
              tree.package / "Skins" / "gilt.png");
    // wood.pcx is a file, so there is nothing to walk into below it, and the result is empty.
    EXPECT_FALSE(findPathNoCase(root, "Models\\wood.pcx\\more"));
    // No guessing here: the png in Skins that serves as the skin for this same path does not count
    // as a match.
    EXPECT_FALSE(findPathNoCase(root, "Textures\\gilt.bmp"));
}

TEST(PackageFiles, OpenFillsTheStoreAndTheNextOpenReplacesIt)
{
    PackageTree tree;
    ModelStore store;
    ScriptedUi ui;
    // Opened by the animation file, to show that either half of the pair leads to the package.
    openScripted(store, ui, tree.pair.anim);
    ASSERT_TRUE(store.modelOpen);
    EXPECT_EQ(store.package.meshName, "Vane");

    TempDir plain;
    const PairFiles other = writePair(plain.path(), "plain", makePair(3, 4, 2));
    // The same store is used again for a pair without scripts, so whatever the first package left
    // behind would show below.
    openScripted(store, ui, other.data);
    ASSERT_TRUE(store.modelOpen);
    EXPECT_FALSE(store.package.found());
    EXPECT_TRUE(store.package.sequences.empty());
}

} // namespace
