/*
 * Tests what the tool makes of a pair that lies in a package folder, with Models, Classes and
 * Skins side by side: info, frame and seq take meshes, sequences and skins from the import script,
 * and uc writes a new one. The fixture sets up such a folder with one skin missing and one
 * sequence too long, and tests replace its script or pair to get other cases. Scripts printed by
 * uc and seq are saved and read back with findPackageMeshes, so writer and reader must agree.
 */
#include "cli_runner.h"
#include "package_files.h"
#include "test_pair.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <iterator>

namespace {

namespace fs = std::filesystem;

void writeText(const fs::path& path, const std::string& text)
{
    // Neither the stream nor the tool would make the Classes or Skins folder, so it is created
    // here; one that exists already is no error.
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

std::string readText(const fs::path& path)
{
    // Opened in text mode, so line ends written as CR LF on Windows compare equal to "\n". A file
    // that cannot be opened gives an empty string.
    std::ifstream in(path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The clean pair (materials 0 and 2) in a package whose script gives
// material 0 a skin that is there and material 2 one that is not.
class CliPackageTest : public CliTest {
protected:
    void SetUp() override
    {
        CliTest::SetUp();
        fs::create_directories(package() / "Models");
        // The base name gets the suffixes: vane_d.3d and vane_a.3d, the names the script below
        // uses. A test that writes to the same base name replaces this pair and keeps its script.
        pair = writePair(cleanPair(), package() / "Models" / "vane");
        // SEQ=Last is too long on purpose: it starts at frame 1 and asks for 4 frames where the
        // model has 2. The script also writes MODELS for the folder Models, so its paths have to
        // be matched without regard to case.
        writeText(package() / "Classes" / "Vane.uc",
                  "class Vane extends Actor;\n"
                  "#exec MESH IMPORT MESH=Vane ANIVFILE=MODELS\\vane_a.3d DATAFILE=MODELS\\vane_d.3d\n"
                  "#exec MESH ORIGIN MESH=Vane X=0 Y=0 Z=-4.5 YAW=64\n"
                  "#exec MESHMAP SCALE MESHMAP=Vane X=0.1 Y=0.1 Z=0.2\n"
                  "#exec MESH SEQUENCE MESH=Vane SEQ=All STARTFRAME=0 NUMFRAMES=2\n"
                  "#exec MESH SEQUENCE MESH=Vane SEQ=Last STARTFRAME=1 NUMFRAMES=4\n"
                  "#exec TEXTURE IMPORT NAME=Wood FILE=Models\\wood.pcx\n"
                  "#exec TEXTURE IMPORT NAME=Gilt FILE=Models\\gilt.pcx\n"
                  "#exec MESHMAP SETTEXTURE MESHMAP=Vane NUM=0 TEXTURE=Wood\n"
                  "#exec MESHMAP SETTEXTURE MESHMAP=Vane NUM=2 TEXTURE=Gilt\n");
        // Only the file's presence matters to these tests, so it need not be an image.
        writeText(skin(), "not read here");
    }

    fs::path package() const { return file("Pkg"); }
    // The script asks for Models\wood.pcx. The file differs in folder and in case, so it is found
    // only by a search that tries Skins and ignores case.
    fs::path skin() const { return package() / "Skins" / "WOOD.pcx"; }
    // A path as the tool prints it: tidied, so with backslashes only on Windows.
    static std::string shown(const fs::path& path) { return path.lexically_normal().string(); }

    // The paths of the pair that SetUp wrote, with suffixes; filled anew for each test.
    PairFiles pair;
};

TEST_F(CliPackageTest, InfoTellsTheScriptSequencesAndSkins)
{
    const CliRun text = run("info " + quoted(pair.data));
    ASSERT_EQ(text.status, 0) << text.err;
    // The line breaks around the expected texts tie them to whole lines. The last frame is start +
    // count - 1, so Last runs from 1 to 1 + 4 - 1 = 4, beyond the model's final frame 1, and gets
    // its note.
    for (const std::string& expected :
         {"Package script: " + shown(package() / "Classes" / "Vane.uc"), std::string("\nMesh:           Vane\n"),
          std::string("\nScale:          0.1 0.1 0.2\n"), std::string("\nOrigin:         0 0 -4.5, pitch 0 yaw 64 roll 0\n"),
          std::string("\n  All           frames 0-1\n"),
          std::string("\n  Last          frames 1-4 (past the model's 2 frames)\n"),
          "\n    0  Wood           " + shown(skin()) + "\n",
          std::string("\n    2  Gilt           missing: Models\\gilt.pcx\n")})
        EXPECT_NE(text.out.find(expected), std::string::npos) << expected << "\n" << text.out;

    const CliRun json = run("info --json " + quoted(pair.anim));
    ASSERT_EQ(json.status, 0) << json.err;
    // Copied out, since the parsed report is a temporary that is gone after this statement.
    const nlohmann::json package = nlohmann::json::parse(json.out)["package"];
    EXPECT_EQ(package["mesh"], "Vane");
    EXPECT_EQ(package["origin"]["yaw"], 64);
    EXPECT_EQ(package["scale"]["z"], 0.2);
    // RATE and GROUP are absent from the script line and come out as null, not as a made-up
    // default. The count stays the script's 4, though the model has fewer frames.
    EXPECT_EQ(package["sequences"][1], nlohmann::json::parse(R"({"name": "Last", "firstFrame": 1, "frameCount": 4,
                                                                  "rate": null, "group": null})"));
    EXPECT_EQ(package["unmirror"], false);
    EXPECT_EQ(package["meshes"].size(), 1u);
    // Checked with ASSERT because the lines below index both entries.
    ASSERT_EQ(package["skins"].size(), 2u);
    EXPECT_EQ(package["skins"][0]["path"], shown(skin()));
    EXPECT_EQ(package["skins"][0]["found"], true);
    EXPECT_EQ(package["skins"][1]["importFile"], "Models\\gilt.pcx");
    // A missing skin keeps the script's name for it, backslash and all, but has no path.
    EXPECT_EQ(package["skins"][1]["path"], nullptr);
    EXPECT_EQ(package["skins"][1]["found"], false);
}

TEST_F(CliPackageTest, OutsideAPackageInfoSaysSo)
{
    // This pair lies beside the Pkg folder, not in it, so the fixture's script must not be picked
    // up.
    const PairFiles plain = writePair(cleanPair(), file("plain"));
    const CliRun text = run("info " + quoted(plain.data));
    EXPECT_NE(text.out.find("Package script: none found\n"), std::string::npos) << text.out;
    EXPECT_EQ(nlohmann::json::parse(run("info --json " + quoted(plain.data)).out)["package"], nullptr);

    // For info a missing script is just something to report; seq has nothing to print without one
    // and fails.
    const CliRun seq = run("seq " + quoted(plain.data));
    EXPECT_EQ(seq.status, 1);
    EXPECT_EQ(seq.out, "");
    EXPECT_NE(seq.err.find("No import script"), std::string::npos) << seq.err;
}

TEST_F(CliPackageTest, FrameMaterialLibraryNamesTheSkinFound)
{
    fs::create_directories(file("out"));
    // The .obj goes to a folder outside the package, so the path in its material library has to
    // climb out of "out" and down into Pkg. It is written relative and with forward slashes.
    // Materials get a block only if a face uses them, hence 0 and 2 without 1, and the missing
    // skin leaves a comment where map_Kd would be.
    const CliRun result = run("frame " + quoted(pair.data) + " 0 --obj " + quoted(file("out") / "vane.obj"));
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(readText(file("out") / "vane.mtl"), "newmtl material_0\nKd 0.8 0.8 0.8\nmap_Kd ../Pkg/Skins/WOOD.pcx\n\n"
                                                   "newmtl material_2\nKd 0.8 0.8 0.8\n# skin Gilt not found\n\n");
}

TEST_F(CliPackageTest, SeqPrintsTheScriptsSequenceLines)
{
    // Given the animation file, seq must find the same script. The sequence that runs past the
    // frames is printed as it stands, not shortened.
    const CliRun result = run("seq " + quoted(pair.anim));
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, "#exec MESH SEQUENCE MESH=Vane SEQ=All STARTFRAME=0 NUMFRAMES=2\n"
                          "#exec MESH SEQUENCE MESH=Vane SEQ=Last STARTFRAME=1 NUMFRAMES=4\n");
}

TEST_F(CliTest, UcWritesAScriptThatNamesThePairOnceInAPackage)
{
    fs::create_directories(file("New") / "Models");
    // The space is the point here: a mesh name cannot keep it and becomes new_vane, while the file
    // names in the script must keep it or the pair would not be found.
    const PairFiles pair = writePair(cleanPair(), file("New") / "Models" / "new vane");
    const CliRun result = run("uc " + quoted(pair.data));
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.err, "");

    // Saved where a package keeps it, the editor finds it.
    writeText(file("New") / "Classes" / "new_vane.uc", result.out);
    // Calls the reader directly in the test program. Using at(0) throws if no mesh was found,
    // which fails the test instead of reading past the end.
    const PackageInfo read = findPackageMeshes(pair.data.u8string(), pair.anim.u8string()).at(0);
    ASSERT_TRUE(read.found()) << result.out;
    EXPECT_EQ(read.meshName, "new_vane");
    EXPECT_EQ(read.dataFile, "MODELS\\new vane_d.3d");
    EXPECT_EQ(read.animFile, "MODELS\\new vane_a.3d");
    ASSERT_EQ(read.sequences.size(), 1u);
    EXPECT_EQ(read.sequences[0].name, "All");
    // The one sequence written spans the whole model: from frame 0, as many frames as there are.
    EXPECT_EQ(read.sequences[0].firstFrame, 0);
    EXPECT_EQ(read.sequences[0].frameCount, 2);
    ASSERT_TRUE(read.hasScale);
    EXPECT_DOUBLE_EQ(read.scale.z, 0.2);
    ASSERT_EQ(read.skins.size(), 2u);
    // Skins are numbered by material, not by position: the second entry belongs to material 2, and
    // its file is called Skin2.
    EXPECT_EQ(read.skins[1].material, 2);
    EXPECT_EQ(read.skins[1].importFile, "MODELS\\new_vaneSkin2.pcx");

    // With the script saved, seq reads its answer from there, so the line shows that uc output
    // serves the other commands.
    const CliRun seq = run("seq " + quoted(pair.data));
    EXPECT_EQ(seq.out, "#exec MESH SEQUENCE MESH=new_vane SEQ=All STARTFRAME=0 NUMFRAMES=2\n") << seq.err;
}

// The scale games' own scripts give the layout, told by the frame-size field
// and frame 0's pad words.
TEST_F(CliTest, UcWritesTheScaleOfTheModelsLayout)
{
    TestPair padded = cleanPair(AnimLayout::Int16);
    // A 16-bit vertex fills 8 bytes, two 32-bit words, so word 1 holds vertex 0's last coordinate
    // and, in its upper half, the pad. One set bit there turns the verdict to packed although the
    // frame size still says 8 bytes a vertex.
    padded.frames[0][1] |= 0x00010000; // vertex 0's pad word: packed frames padded to 8 bytes a vertex
    // The name serves three times: as trace text, as file name and as the mesh name expected in
    // the script. The 16-bit scale is 1/256, which the decimal text gives exactly.
    const struct {
        const char* name;
        TestPair pair;
        const char* scale;
    } cases[] = {
        {"packed", cleanPair(AnimLayout::Packed), "X=0.1 Y=0.1 Z=0.2"},
        {"sixteen", cleanPair(AnimLayout::Int16), "X=0.00390625 Y=0.00390625 Z=0.00390625"},
        {"padded", padded, "X=0.1 Y=0.1 Z=0.2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const PairFiles files = writePair(c.pair, file(c.name));
        const CliRun result = run("uc " + quoted(files.data));
        ASSERT_EQ(result.status, 0) << result.err;
        // The line break at the end keeps a longer number, such as 0.25 for 0.2, from matching.
        EXPECT_NE(result.out.find(std::string("#exec MESHMAP SCALE MESHMAP=") + c.name + " " + c.scale + "\n"),
                  std::string::npos)
            << result.out;
    }
}

TEST_F(CliPackageTest, ScriptsAreWrittenForAWholeModelOnly)
{
    TestPair cut = cleanPair();
    // 96 - 20 = 76 bytes hold the header, one face and 12 bytes of the next. The pair is written
    // over the fixture's, so the script is still there: seq could print its lines but must refuse,
    // as uc does.
    cut.dataCut = 20;
    const PairFiles files = writePair(cut, package() / "Models" / "vane");
    for (const char* command : {"uc ", "seq "}) {
        const CliRun result = run(command + quoted(files.data));
        EXPECT_EQ(result.status, 1) << command;
        // Nothing on stdout, so output redirected to a file does not leave part of a script.
        EXPECT_EQ(result.out, "") << command;
        EXPECT_NE(result.err.find("Unexpected end of file"), std::string::npos) << command << result.err;
    }
}

// As faces, set and frame do: the faces are whole, the shortfall is told.
TEST_F(CliPackageTest, AShortAnimationFileStillGetsItsScriptLines)
{
    TestPair cut = cleanPair();
    // 36 - 3 = 33 bytes hold the header, frame 0 and 13 of the 16 bytes of frame 1. The status is
    // 0 here, so stderr is the only sign of the shortfall.
    cut.animCut = 3;
    const PairFiles files = writePair(cut, package() / "Models" / "vane");
    for (const char* command : {"uc ", "seq "}) {
        const CliRun result = run(command + quoted(files.data));
        EXPECT_EQ(result.status, 0) << command << result.err;
        EXPECT_NE(result.out.find("#exec MESH SEQUENCE"), std::string::npos) << command << result.out;
        EXPECT_NE(result.err.find("Unexpected end of file"), std::string::npos) << command << result.err;
    }
}

// Names the reader takes whole only when quoted, and the keys seq used to
// drop: what seq prints, pasted into a script, reads back as the same sequences.
TEST_F(CliPackageTest, SeqLinesReadBackAsTheSameSequences)
{
    // Each name is hard to read back for its own reason: an equals sign, a space, a double slash
    // that could pass for a comment, and a quote inside the name. "Walk Slow" leaves out
    // NUMFRAMES, so the default has to survive the round trip too.
    writeText(package() / "Classes" / "Vane.uc",
              "#exec MESH IMPORT MESH=Vane ANIVFILE=MODELS\\vane_a.3d DATAFILE=MODELS\\vane_d.3d\n"
              "#exec MESH SEQUENCE MESH=Vane SEQ=\"a=b\" STARTFRAME=0 NUMFRAMES=2 RATE=15.5 GROUP=Attack\n"
              "#exec MESH SEQUENCE MESH=Vane SEQ=\"Walk Slow\" STARTFRAME=1 GROUP=\"Two words\"\n"
              "#exec MESH SEQUENCE MESH=Vane SEQ=\"see//here\" STARTFRAME=0 NUMFRAMES=1\n"
              "#exec MESH SEQUENCE MESH=Vane SEQ=it\"s STARTFRAME=1 NUMFRAMES=1\n");
    // Must be read now: the script is overwritten further down with what seq printed.
    const PackageInfo before = findPackageMeshes(pair.data.u8string(), pair.anim.u8string()).at(0);
    const CliRun result = run("seq " + quoted(pair.data));
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out.substr(0, result.out.find('\n')),
              "#exec MESH SEQUENCE MESH=Vane SEQ=\"a=b\" STARTFRAME=0 NUMFRAMES=2 RATE=15.5 GROUP=Attack");

    // Only the import line is kept from the old script, so whatever is read now comes from the
    // printed lines.
    writeText(package() / "Classes" / "Vane.uc",
              "#exec MESH IMPORT MESH=Vane ANIVFILE=MODELS\\vane_a.3d DATAFILE=MODELS\\vane_d.3d\n" + result.out);
    const PackageInfo after = findPackageMeshes(pair.data.u8string(), pair.anim.u8string()).at(0);
    // Fatal, because the loop uses the same index in both lists.
    ASSERT_EQ(after.sequences.size(), 4u) << result.out;
    for (std::size_t i = 0; i < after.sequences.size(); ++i) {
        const MeshSequence& a = before.sequences[i];
        const MeshSequence& b = after.sequences[i];
        // Compares all five fields at once; the name is printed on failure to tell which sequence
        // differs.
        EXPECT_EQ(std::tie(a.name, a.firstFrame, a.frameCount, a.rate, a.group),
                  std::tie(b.name, b.firstFrame, b.frameCount, b.rate, b.group))
            << b.name;
    }
}

// Two meshes of the pair, the second the first mirrored: info lists both,
// seq --mesh picks one.
TEST_F(CliPackageTest, EveryMeshOfThePairIsListedAndSeqTakesOne)
{
    // A second script beside the fixture's, importing the same two files under another mesh name.
    // Both must be found, with Vane first, as it is the one info describes in detail.
    writeText(package() / "Classes" / "VaneLeft.uc",
              "#exec MESH IMPORT MESH=LeftVane ANIVFILE=Models\\vane_a.3d DATAFILE=Models\\vane_d.3d UNMIRROR=1\n"
              "#exec MESH SEQUENCE MESH=LeftVane SEQ=Wave STARTFRAME=0 NUMFRAMES=2\n");
    const CliRun text = run("info " + quoted(pair.data));
    EXPECT_NE(text.out.find("\nMesh:           Vane\nMeshes of the pair:\n  Vane, " +
                            shown(package() / "Classes" / "Vane.uc") + "\n  LeftVane (UNMIRROR=1: the game shows it "
                            "mirrored in X), " + shown(package() / "Classes" / "VaneLeft.uc") + "\n"),
              std::string::npos)
        << text.out;
    const nlohmann::json meshes = nlohmann::json::parse(run("info --json " + quoted(pair.data)).out)["package"]["meshes"];
    ASSERT_EQ(meshes.size(), 2u);
    EXPECT_EQ(meshes[1]["mesh"], "LeftVane");
    EXPECT_EQ(meshes[1]["unmirror"], true);

    // The name is matched without regard to case, but the output keeps the script's spelling,
    // LeftVane.
    const CliRun left = run("seq --mesh leftvane " + quoted(pair.data));
    EXPECT_EQ(left.out, "#exec MESH SEQUENCE MESH=LeftVane SEQ=Wave STARTFRAME=0 NUMFRAMES=2\n") << left.err;
    const CliRun unknown = run("seq --mesh Nope " + quoted(pair.data));
    // Status 2 sets a wrong argument apart from a file error, which gives 1. The message lists the
    // names that would have worked.
    EXPECT_EQ(unknown.status, 2);
    EXPECT_NE(unknown.err.find("Vane, LeftVane"), std::string::npos) << unknown.err;
}

// What --strict must not pass in silence: skins the script sets that are not
// there, sequences the model has no frames for, numbers no int sum holds.
TEST_F(CliPackageTest, StrictWarnsOfMissingSkinsAndSequencesPastTheFrames)
{
    // The fixture's script already has both problems: material 2 has no skin file, and Last ends
    // at frame 4.
    const CliRun strict = run("info --strict " + quoted(pair.data));
    EXPECT_EQ(strict.status, 3) << strict.out;
    EXPECT_NE(strict.out.find("1 skin that the script sets cannot be found: material 2 (Models\\gilt.pcx)"),
              std::string::npos)
        << strict.out;
    EXPECT_NE(strict.out.find("1 sequence runs past the model's 2 frames: Last (frames 1-4)"), std::string::npos)
        << strict.out;

    // Huge ends at 2147483647 + 2147483647 - 1 = 4294967293, more than a 32-bit int holds, so the
    // sum must be made in a wider type. None has a count of 0 and so no last frame at all: it gets
    // wording and a warning of its own. Fine uses exactly the two frames there are. The script
    // sets no skins, which keeps those warnings out.
    writeText(package() / "Classes" / "Vane.uc",
              "#exec MESH IMPORT MESH=Vane ANIVFILE=MODELS\\vane_a.3d DATAFILE=MODELS\\vane_d.3d\n"
              "#exec MESH SEQUENCE MESH=Vane SEQ=Huge STARTFRAME=2147483647 NUMFRAMES=2147483647\n"
              "#exec MESH SEQUENCE MESH=Vane SEQ=None STARTFRAME=0 NUMFRAMES=0\n"
              "#exec MESH SEQUENCE MESH=Vane SEQ=Fine STARTFRAME=0 NUMFRAMES=2\n");
    const CliRun numbers = run("info --strict " + quoted(pair.data));
    EXPECT_EQ(numbers.status, 3);
    for (const char* expected : {"\n  Huge          frames 2147483647-4294967293 (past the model's 2 frames)\n",
                                 "\n  None          no frames\n", "Huge (frames 2147483647-4294967293)",
                                 "1 sequence has NUMFRAMES=0: None"})
        EXPECT_NE(numbers.out.find(expected), std::string::npos) << expected << "\n" << numbers.out;
    const nlohmann::json json = nlohmann::json::parse(run("info --json " + quoted(pair.data)).out);
    // The start itself still fits an int and must reach the JSON unchanged.
    EXPECT_EQ(json["package"]["sequences"][0]["firstFrame"], 2147483647);

    // A pair outside any package passes --strict: having no script is not a warning.
    const CliRun clean = run("info --strict " + quoted(writePair(cleanPair(), file("plain")).data));
    EXPECT_EQ(clean.status, 0) << clean.out;
}

TEST_F(CliPackageTest, AScriptPairsNamesWithoutASuffix)
{
    const TestPair model = cleanPair();
    // Without _d and _a in the names, the import line is the only thing that ties the two files
    // together. It is in capitals while the files are in lower case, so the comparison has to
    // ignore case.
    writeText(package() / "Classes" / "Twenty.uc",
              "#exec MESH IMPORT MESH=Twenty ANIVFILE=MODELS\\ANIV20.3D DATAFILE=MODELS\\DATA20.3D\n"
              "#exec MESH SEQUENCE MESH=Twenty SEQ=All STARTFRAME=0 NUMFRAMES=2\n");
    // Written by hand, since writePair would add the suffixes this test must do without.
    std::ofstream(package() / "Models" / "data20.3d", std::ios::binary)
        .write(reinterpret_cast<const char*>(model.dataBytes().data()), model.dataBytes().size());
    std::ofstream(package() / "Models" / "aniv20.3d", std::ios::binary)
        .write(reinterpret_cast<const char*>(model.animBytes().data()), model.animBytes().size());
    // Either file must lead to its partner, and Vane.uc in the same folder must add no lines.
    for (const char* picked : {"data20.3d", "aniv20.3d"}) {
        const CliRun result = run("seq " + quoted(package() / "Models" / picked));
        EXPECT_EQ(result.out, "#exec MESH SEQUENCE MESH=Twenty SEQ=All STARTFRAME=0 NUMFRAMES=2\n")
            << picked << result.err;
    }
}

} // namespace

namespace {

#ifndef _WIN32
// A line break in a file name would write lines of its own into the script.
TEST_F(CliTest, UcRefusesANameNoScriptCanHold)
{
    const PairFiles pair = writePair(cleanPair(), file("two\nlines"));
    // The name would go into the script's import lines, so uc has to check it before printing
    // anything.
    const CliRun result = run("uc " + quoted(pair.data));
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.out, "");
    EXPECT_NE(result.err.find("quote or a line break"), std::string::npos) << result.err;
}
#endif

// A data file that is the animation file under another name: set would write
// mesh data over the animation.
TEST_F(CliTest, APairOfOneFileIsRefusedBeforeAnythingIsWritten)
{
    const PairFiles pair = writePair(cleanPair(), file("vane"));
    // The old data file has to go first: a hard link cannot be made under a name that is taken.
    std::filesystem::remove(pair.data);
    std::filesystem::create_hard_link(pair.anim, pair.data);
    const std::vector<std::uint8_t> before = readBytes(pair.anim);
    // Two hard links have different paths, so comparing names would not show that they are one
    // file. Even info, which writes nothing, must refuse such a pair.
    for (const char* command : {"info ", "set --faces all --material 3 "}) {
        const CliRun result = run(command + quoted(pair.data));
        EXPECT_EQ(result.status, 1) << command << result.out;
        EXPECT_NE(result.err.find("The mesh data file and the animation file are the same file"), std::string::npos)
            << result.err;
    }
    // The set command must have stopped before opening its output; the bytes are the same as
    // before both runs.
    EXPECT_EQ(readBytes(pair.anim), before);
}

} // namespace
