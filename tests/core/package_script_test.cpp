/*
 * Checks what is read out of script text alone, with no files on the disk. Each test hands over
 * scripts as strings; they are turned into characters, cut down to their directive lines and
 * passed to readPackageMeshes, along with a callback that tells how well an import fits the wanted
 * pair. The PackageInfo values that come back are then compared for mesh names, sequences, origin,
 * scale and skins. Small faulty scripts sit in a table, while longer ones have a test of their
 * own.
 */
#include "no_case.h"
#include "package_script.h"
#include "path_names.h"

#include <gtest/gtest.h>

namespace {

// The scripts as the package reader keeps them.
std::vector<ScriptText> kept(const std::vector<ScriptText>& scripts)
{
    // The decoding has to come first, as directives can't be picked out of UTF-16 bytes. The path
    // goes along unchanged, since PackageInfo reports it as scriptPath.
    std::vector<ScriptText> lines;
    for (const ScriptText& script : scripts)
        lines.push_back({script.path, scriptDirectiveLines(scriptCharacters(script.text))});
    return lines;
}

// Imports fit by their file names alone, as the files' folders do not matter here.
std::vector<PackageInfo> meshesByName(const std::vector<ScriptText>& scripts, const std::string& dataName,
                                      const std::string& animName)
{
    // The callback gets the DATAFILE= and ANIVFILE= values of an import as the script writes them,
    // folders included, so fileNameOf strips those before comparing.
    return readPackageMeshes(kept(scripts), [&](const std::string& data, const std::string& anim) {
        // The data file must match in every case; without it the animation file is not even looked
        // at.
        if (!equalsNoCase(fileNameOf(data), dataName))
            return ImportFit::None;
        // An import may leave ANIVFILE= out. It still fits, but ranks below one that names both
        // files.
        if (anim.empty())
            return ImportFit::DataFile;
        // An animation file that is named but differs means another pair, not a weaker fit.
        return equalsNoCase(fileNameOf(anim), animName) ? ImportFit::BothFiles : ImportFit::None;
    });
}

// Gives the best fitting mesh of a single script. When nothing fits, the result is an empty
// PackageInfo whose found() is false, so callers can test for no match without touching an empty
// list.
PackageInfo readOne(const std::string& text, const std::string& dataName = "Vane_d.3d",
                    const std::string& animName = "Vane_a.3d")
{
    const std::vector<PackageInfo> meshes = meshesByName({{"Classes/Vane.uc", text}}, dataName, animName);
    return meshes.empty() ? PackageInfo{} : meshes.front();
}

// Two meshes in one script, written the way real ones are: any case, tabs,
// quotes, comments, a mesh map of another name and a texture named with
// its package and group.
const char* const kTwoMeshes = R"(//=============================================================
// Vane.
//=============================================================
class Vane extends Decoration;

#exec MESH IMPORT MESH=Post ANIVFILE=MODELS\Post_a.3d DATAFILE=MODELS\Post_d.3d X=0 Y=0 Z=0
#exec MESH SEQUENCE MESH=Post SEQ=All STARTFRAME=0 NUMFRAMES=1

#EXEC mesh import	mesh=Vane   anivfile="Models\vane_A.3D" datafile="Models\vane_D.3D" x=0 y=0 z=0
#exec MESH ORIGIN MESH=Vane X=0 Y=-10 Z=2.5 YAW=64
  #exec MESH SEQUENCE MESH=Vane SEQ=All       STARTFRAME=0  NUMFRAMES=36
#exec MESH SEQUENCE MESH=vane SEQ=Turn STARTFRAME = 10 NUMFRAMES=8 RATE=15 // the slow part
/*
#exec MESH SEQUENCE MESH=Vane SEQ=Hidden STARTFRAME=0 NUMFRAMES=2
*/
#exec MESH SEQUENCE MESH=Post SEQ=Other STARTFRAME=0 NUMFRAMES=1
#exec TEXTURE IMPORT NAME=VaneWood FILE=Models\wood.pcx GROUP=Skins FLAGS=2
#exec TEXTURE IMPORT FILE="Textures\GiltLeaf.bmp" GROUP=Skins
#exec MESHMAP NEW MESHMAP=VaneMap MESH=Vane
#exec MESHMAP SCALE MESHMAP=VaneMap X=0.1 Y=0.1 Z=0.2
#exec MESHMAP SETTEXTURE MESHMAP=VaneMap NUM=0 TEXTURE=VaneWood
#exec MESHMAP SETTEXTURE MESHMAP=Vane NUM=2 TEXTURE=MyPackage.Skins.GiltLeaf
#exec MESHMAP SETTEXTURE MESHMAP=Vane NUM=3 TEXTURE=NotImported
#exec MESHMAP SETTEXTURE MESHMAP=Post NUM=1 TEXTURE=VaneWood

defaultproperties
{
    Mesh=Vane
    Homepage="http://example.org/#exec MESH SEQUENCE MESH=Vane SEQ=Url"
}
)";

TEST(PackageScript, CollectsWhatTheScriptSaysOfTheMatchingMesh)
{
    // The names asked for differ in case from those in the script, and the match must hold all the
    // same.
    const PackageInfo info = readOne(kTwoMeshes, "VANE_d.3d", "vane_a.3d");
    ASSERT_TRUE(info.found());
    EXPECT_EQ(info.scriptPath, "Classes/Vane.uc");
    EXPECT_EQ(info.meshName, "Vane");
    // The path keeps the script's own case and backslashes; just the quotes are gone.
    EXPECT_EQ(info.dataFile, "Models\\vane_D.3D");
    EXPECT_EQ(info.animFile, "Models\\vane_A.3D");

    // All and Turn. Hidden lies in a block comment, Url is part of a quoted address and not a line
    // of its own, and the other two sequences belong to Post.
    ASSERT_EQ(info.sequences.size(), 2u);
    EXPECT_EQ(info.sequences[0].name, "All");
    EXPECT_EQ(info.sequences[0].frameCount, 36);
    EXPECT_EQ(info.sequences[1].name, "Turn");
    // Written as "STARTFRAME = 10", so spaces around the equals sign must not lose the value.
    EXPECT_EQ(info.sequences[1].firstFrame, 10);
    EXPECT_EQ(info.sequences[1].frameCount, 8);

    ASSERT_TRUE(info.hasOrigin);
    EXPECT_DOUBLE_EQ(info.origin.y, -10);
    EXPECT_DOUBLE_EQ(info.origin.z, 2.5);
    EXPECT_DOUBLE_EQ(info.origin.yaw, 64);
    // The SCALE line names VaneMap and never Vane; the MESHMAP NEW line is what ties that map to
    // the mesh.
    ASSERT_TRUE(info.hasScale);
    EXPECT_DOUBLE_EQ(info.scale.x, 0.1);
    EXPECT_DOUBLE_EQ(info.scale.z, 0.2);

    // Material 0 comes through VaneMap, 2 and 3 through a map named like the mesh itself. Material
    // 1 is set for Post and must not show up here.
    ASSERT_EQ(info.skins.size(), 3u);
    EXPECT_EQ(info.skins[0].material, 0);
    EXPECT_EQ(info.skins[0].texture, "VaneWood");
    EXPECT_EQ(info.skins[0].importFile, "Models\\wood.pcx");
    EXPECT_EQ(info.skins[1].material, 2);
    // MyPackage.Skins.GiltLeaf is cut to its last part. Its import has no NAME=, so the texture
    // goes by its file name without the extension, and the two meet.
    EXPECT_EQ(info.skins[1].texture, "GiltLeaf");
    EXPECT_EQ(info.skins[1].importFile, "Textures\\GiltLeaf.bmp");
    // skinFor takes the material number, not the index: material 3 is the entry at index 2. Its
    // texture has no import line, so importFile stays empty but the skin is kept.
    EXPECT_EQ(info.skinFor(3)->texture, "NotImported");
    EXPECT_EQ(info.skinFor(3)->importFile, "");
    // A material that no line sets gives a null pointer, so a caller has to check before using it.
    EXPECT_EQ(info.skinFor(1), nullptr);
}

TEST(PackageScript, TheOtherMeshGetsOnlyItsOwnLines)
{
    // The same script read for the other pair. Origin and scale are given for Vane alone, so
    // nothing of them may leak into Post.
    const PackageInfo info = readOne(kTwoMeshes, "post_d.3d", "post_a.3d");
    ASSERT_EQ(info.meshName, "Post");
    ASSERT_EQ(info.sequences.size(), 2u);
    EXPECT_EQ(info.sequences[1].name, "Other");
    EXPECT_FALSE(info.hasOrigin);
    EXPECT_FALSE(info.hasScale);
    ASSERT_EQ(info.skins.size(), 1u);
    EXPECT_EQ(info.skins[0].material, 1);
}

// One script with the mesh name and the number of sequences it should yield.
struct ScriptCase {
    const char* name;
    const char* text;
    const char* meshName; // empty: no match
    std::size_t sequences;
};

// Two rows need tracing. In crlf_and_unclosed_quote the open quote ends with its line, so the
// sequence on the next line still counts. In bad_sequences_passed_over five sequences are given
// and two stay: the one without a name, the one starting at -1 and the one starting at "two" are
// dropped, while Still and Plus are kept, as a count may be left out and +4 is a number. A bad
// line does not spoil those after it.
const ScriptCase kCases[] = {
    {"no_script_lines", "class Vane extends Actor;\n", "", 0},
    {"other_pair", "#exec MESH IMPORT MESH=Gun ANIVFILE=Models\\Gun_a.3d DATAFILE=Models\\Gun_d.3d\n", "", 0},
    // DATAFILE= is what a MESH IMPORT must give.
    {"anim_file_alone_is_no_import", "#exec MESH IMPORT MESH=V ANIVFILE=Models\\Vane_a.3d\n", "", 0},
    {"another_anim_file_is_another_pair",
     "#exec MESH IMPORT MESH=V DATAFILE=Models\\Vane_d.3d ANIVFILE=Models\\Other_a.3d\n", "", 0},
    {"utf8_byte_order_mark", "\xEF\xBB\xBF#exec MESH IMPORT MESH=V DATAFILE=Models\\Vane_d.3d\n", "V", 0},
    {"forward_slashes", "#exec MESH IMPORT MESH=V DATAFILE=Models/Vane_d.3d\n", "V", 0},
    {"in_a_comment", "// #exec MESH IMPORT MESH=V DATAFILE=Models\\Vane_d.3d\n", "", 0},
    {"in_a_block_comment", "/* a\n#exec MESH IMPORT MESH=V DATAFILE=Models\\Vane_d.3d\n*/\n", "", 0},
    {"not_exec", "#execute MESH IMPORT MESH=V DATAFILE=Models\\Vane_d.3d\n", "", 0},
    {"no_mesh_name", "#exec MESH IMPORT DATAFILE=Models\\Vane_d.3d\n", "", 0},
    {"crlf_and_unclosed_quote",
     "#exec MESH IMPORT MESH=V DATAFILE=\"Models\\Vane_d.3d\r\n#exec MESH SEQUENCE MESH=V SEQ=A NUMFRAMES=2\r\n", "V",
     1},
    {"first_import_wins",
     "#exec MESH IMPORT MESH=A DATAFILE=Vane_d.3d\n#exec MESH IMPORT MESH=B DATAFILE=Vane_d.3d\n", "A", 0},
    {"bad_sequences_passed_over",
     "#exec MESH IMPORT MESH=V DATAFILE=Vane_d.3d\n"
     "#exec MESH SEQUENCE MESH=V STARTFRAME=0 NUMFRAMES=3\n"        // no name
     "#exec MESH SEQUENCE MESH=V SEQ=Neg STARTFRAME=-1 NUMFRAMES=3\n"
     "#exec MESH SEQUENCE MESH=V SEQ=Word STARTFRAME=two NUMFRAMES=3\n"
     "#exec MESH SEQUENCE MESH=V SEQ=Still STARTFRAME=4\n"        // one frame
     "#exec MESH SEQUENCE MESH=V SEQ=Plus STARTFRAME=+4 NUMFRAMES=2\n",
     "V", 2},
};

class PackageScriptCases : public ::testing::TestWithParam<ScriptCase> {};

TEST_P(PackageScriptCases, FindsTheMeshAndItsSequences)
{
    // Uses the default file names, so a row matches through Vane_d.3d and, where it names one,
    // Vane_a.3d.
    const PackageInfo info = readOne(GetParam().text);
    EXPECT_EQ(info.meshName, GetParam().meshName);
    // found() has to agree with the name: an import without MESH= is no match, even if its data
    // file fits.
    EXPECT_EQ(info.found(), !std::string(GetParam().meshName).empty());
    EXPECT_EQ(info.sequences.size(), GetParam().sequences);
}

// Names the case in test lists and failure messages instead of its bytes.
void PrintTo(const ScriptCase& c, std::ostream* os)
{
    *os << c.name;
}

INSTANTIATE_TEST_SUITE_P(Lines, PackageScriptCases, ::testing::ValuesIn(kCases),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(PackageScript, OneFrameWhenTheCountIsLeftOut)
{
    const PackageInfo info = readOne("#exec MESH IMPORT MESH=V DATAFILE=Vane_d.3d\n"
                                     "#exec MESH SEQUENCE MESH=V SEQ=Still STARTFRAME=4\n");
    // Stops here if the line was dropped, as the checks below index the first entry.
    ASSERT_EQ(info.sequences.size(), 1u);
    EXPECT_EQ(info.sequences[0].firstFrame, 4);
    EXPECT_EQ(info.sequences[0].frameCount, 1);
}

TEST(PackageScript, LinesOfTheMeshInOtherScriptsOfThePackageCount)
{
    // The texture import stands before the mesh import and the sequence after it, each in a script
    // of its own, so the order of the scripts must not decide what is collected. The front() call
    // needs at least one match; its value is copied before the temporary list goes away.
    const PackageInfo info = meshesByName(
        {{"Classes/A.uc", "#exec TEXTURE IMPORT NAME=Skin FILE=Skins\\skin.pcx\n"},
         {"Classes/B.uc", "#exec MESH IMPORT MESH=V DATAFILE=Vane_d.3d\n#exec MESHMAP SETTEXTURE MESHMAP=V NUM=1 TEXTURE=Skin\n"},
         {"Classes/C.uc", "#exec MESH SEQUENCE MESH=V SEQ=Spin STARTFRAME=0 NUMFRAMES=4\n"}},
        "vane_d.3d", "vane_a.3d").front();
    // The script that imports the mesh is the one reported, not the first one that adds a line to
    // it.
    EXPECT_EQ(info.scriptPath, "Classes/B.uc");
    ASSERT_EQ(info.sequences.size(), 1u);
    ASSERT_EQ(info.skins.size(), 1u);
    EXPECT_EQ(info.skins[0].importFile, "Skins\\skin.pcx");
}

// A left arm made from the right one, and the menu's copy of the pair in a
// second script: three meshes of one pair, the one naming both files first.
TEST(PackageScript, EveryMeshOfThePairIsListedBestFitFirstEachSequenceOnce)
{
    // Menu.uc comes first but names the data file alone, so ArmMenu should end up last. Arm2.uc
    // repeats an import and a sequence that Arm.uc already has.
    const std::vector<PackageInfo> meshes = meshesByName(
        {{"Classes/Menu.uc", "#exec MESH IMPORT MESH=ArmMenu DATAFILE=Models\\Arm_d.3d\n"
                             "#exec MESH SEQUENCE MESH=ArmMenu SEQ=Selection STARTFRAME=0 NUMFRAMES=1\n"},
         {"Classes/Arm.uc", "#exec MESH IMPORT MESH=RightArm ANIVFILE=Models\\Arm_a.3d DATAFILE=Models\\Arm_d.3d\n"
                            "#exec MESH IMPORT MESH=LeftArm ANIVFILE=Models\\Arm_a.3d DATAFILE=Models\\Arm_d.3d UNMIRROR=1\n"
                            "#exec MESH SEQUENCE MESH=RightArm SEQ=Fire STARTFRAME=0 NUMFRAMES=4 RATE=15 GROUP=Attack\n"
                            "#exec MESH SEQUENCE MESH=LeftArm SEQ=Fire STARTFRAME=0 NUMFRAMES=4\n"
                            "#exec MESH SEQUENCE MESH=RightArm SEQ=fire STARTFRAME=9 NUMFRAMES=4\n"},
         // A subclass that imports the right arm again, with its lines.
         {"Classes/Arm2.uc", "#exec MESH IMPORT MESH=RightArm ANIVFILE=Models\\Arm_a.3d DATAFILE=Models\\Arm_d.3d\n"
                             "#exec MESH SEQUENCE MESH=RightArm SEQ=Fire STARTFRAME=0 NUMFRAMES=4 RATE=15 GROUP=Attack\n"}},
        "arm_d.3d", "arm_a.3d");
    // Four imports fit the pair, but RightArm is imported twice and is listed once.
    ASSERT_EQ(meshes.size(), 3u);
    EXPECT_EQ(meshes[0].meshName, "RightArm");
    // For a mesh imported twice, the earlier script is kept.
    EXPECT_EQ(meshes[0].scriptPath, "Classes/Arm.uc");
    EXPECT_FALSE(meshes[0].unmirror);
    EXPECT_EQ(meshes[1].meshName, "LeftArm");
    EXPECT_TRUE(meshes[1].unmirror);
    EXPECT_EQ(meshes[2].meshName, "ArmMenu");
    // Three lines give RightArm a Fire sequence. Names are compared without case, so "fire" at
    // frame 9 and the repeat in Arm2.uc are both dropped, and the first line, starting at frame 0,
    // stays.
    ASSERT_EQ(meshes[0].sequences.size(), 1u);
    EXPECT_EQ(meshes[0].sequences[0].firstFrame, 0);
    // The rate is kept as text, not turned into a number.
    EXPECT_EQ(meshes[0].sequences[0].rate, "15");
    EXPECT_EQ(meshes[0].sequences[0].group, "Attack");
    ASSERT_EQ(meshes[1].sequences.size(), 1u);
    // LeftArm's own Fire line has no RATE=, and none is borrowed from the sequence of the same
    // name in RightArm.
    EXPECT_EQ(meshes[1].sequences[0].rate, "");
    EXPECT_EQ(meshes[2].sequences.size(), 1u);
}

// Numbers as large as an int holds are kept, and told in wide arithmetic.
TEST(PackageScript, SequenceNumbersAreKeptWhole)
{
    const PackageInfo info = readOne("#exec MESH IMPORT MESH=V DATAFILE=Vane_d.3d\n"
                                     "#exec MESH SEQUENCE MESH=V SEQ=Huge STARTFRAME=2147483647 NUMFRAMES=2147483647\n"
                                     "#exec MESH SEQUENCE MESH=V SEQ=None STARTFRAME=3 NUMFRAMES=0\n"
                                     "#exec MESH SEQUENCE MESH=V SEQ=Over STARTFRAME=2147483648\n"
                                     "#exec MESH SEQUENCE MESH=V SEQ=Rate STARTFRAME=1 RATE=fast\n");
    // Huge, None and Rate. Over starts at 2147483648, one more than a 32-bit int holds, so that
    // line is dropped and not cut to fit.
    ASSERT_EQ(info.sequences.size(), 3u);
    // First frame plus count minus one: 2147483647 + 2147483647 - 1 = 4294967293, which would
    // overflow a 32-bit int.
    EXPECT_EQ(info.sequences[0].lastFrame(), 4294967293LL);
    // 3 + 0 - 1 = 2: a sequence of no frames ends before its first one, so code that loops over
    // the frames must allow for last below first.
    EXPECT_EQ(info.sequences[1].lastFrame(), 2);
    EXPECT_EQ(info.sequences[2].name, "Rate");
    // An unreadable rate costs just the rate, unlike an unreadable start frame, which costs the
    // whole sequence.
    EXPECT_EQ(info.sequences[2].rate, "");
}

TEST(PackageScript, UnicodeScriptsReadAsTheirCharacters)
{
    const std::string text = "#exec MESH IMPORT MESH=V DATAFILE=Vane_d.3d\n";
    // The byte order marks: FF FE says the low byte comes first, FE FF the high byte. The loop
    // puts the zero byte after or before each ASCII character to match.
    std::string little = "\xFF\xFE", big = "\xFE\xFF";
    for (const char c : text) {
        little += std::string{c, '\0'};
        big += std::string{'\0', c};
    }
    // Equal to the plain text, so the mark itself must be gone too and not stay as a leading
    // character.
    EXPECT_EQ(scriptCharacters(little), text);
    EXPECT_EQ(scriptCharacters(big), text);
    EXPECT_EQ(scriptCharacters("\xEF\xBB\xBF" + text), text);
    // Once through the whole reading as well, where kept() decodes the script before its lines are
    // picked out.
    EXPECT_EQ(readOne(big).meshName, "V");
}

} // namespace
