/*
 * Checks the set command, which changes the style, flags and material of faces in a model's data
 * file. The tests write a five-face pair, run set with a face selection or an edited faces export,
 * and list the bytes that differ afterwards, so a change outside the named attributes fails.
 * Refused runs, dry runs and edits without effect must leave the file as it was. The report is
 * compared too, down to the line numbers of rows.
 */
#include "cli_runner.h"
#include "test_pair.h"

#include <algorithm>
#include <fstream>
#include <iterator>

namespace {

// The type byte holds the style in its low four bits and flags above them: 0x13 is style 3
// (masked) with 0x10 (unlit). Faces 1, 3 and 4 are unlit; 1 and 3 share material 7, 2 and 4
// material 2. The counts expected below rest on these values.
TestPair fiveFacePair()
{
    TestPair pair = cleanPair();
    pair.faces = {{0, 1, 2, 0x00, 0}, {1, 2, 3, 0x13, 7}, {2, 3, 0, 0x88, 2}, {3, 0, 1, 0x91, 7}, {0, 2, 3, 0x11, 2}};
    return pair;
}

// Faces follow 48 leading bytes, 16 bytes each, so record(3) is 96. Within a record, byte 6 is the
// type and byte 14 the material.
constexpr std::size_t record(std::size_t face)
{
    return 48 + 16 * face;
}

// Offsets where the files differ, with the new byte at each.
std::vector<std::pair<std::size_t, int>> changes(const std::vector<std::uint8_t>& before,
                                                 const std::vector<std::uint8_t>& after)
{
    // Stops at the end of the shorter file, so a change of length does not appear in the result.
    std::vector<std::pair<std::size_t, int>> changed;
    for (std::size_t i = 0; i < std::min(before.size(), after.size()); ++i)
        if (before[i] != after[i])
            changed.emplace_back(i, after[i]);
    return changed;
}

using Changes = std::vector<std::pair<std::size_t, int>>;

void writeTextFile(const std::filesystem::path& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
}

std::string readTextFile(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

} // namespace

TEST_F(CliTest, SetByRangeChangesOnlyTheNamedAttributesOfThoseFaces)
{
    const PairFiles files = writePair(fiveFacePair(), file("model"));
    const std::vector<std::uint8_t> before = readBytes(files.data);

    // Only the low four bits of the type change: face 3 goes from 0x91 to 0x93, face 0 from 0x00
    // to 0x03.
    const CliRun result = run("set " + quoted(files.data) + " --faces 0-1,3 --style masked --material 7");
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, "2 of 3 selected faces changed, written to " + files.data.string() + "\n");

    const std::vector<std::uint8_t> after = readBytes(files.data);
    ASSERT_EQ(after.size(), before.size());
    // Face 1 was masked with material 7 already; face 3 keeps its flags.
    EXPECT_EQ(changes(before, after), (Changes{{record(0) + 6, 0x03}, {record(0) + 14, 7}, {record(3) + 6, 0x93}}));
}

TEST_F(CliTest, SetByFilterToOutputLeavesTheDataFileAlone)
{
    const PairFiles files = writePair(fiveFacePair(), file("model"));
    const std::vector<std::uint8_t> before = readBytes(files.data);
    const std::filesystem::path output = file("edited_d.3d");

    // Naming the animation file selects the same model, but the output is still a data file. Unlit
    // off clears 0x10 and flat on sets 0x20, so face 3 goes from 0x91 to 0xA1.
    const CliRun result =
        run("set " + quoted(files.anim) + " --faces flag=unlit --unlit off --flat on --output " + quoted(output));
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, "3 of 3 selected faces changed, written to " + output.string() + "\n");

    EXPECT_EQ(readBytes(files.data), before);
    const std::vector<std::uint8_t> after = readBytes(output);
    ASSERT_EQ(after.size(), before.size());
    EXPECT_EQ(changes(before, after),
              (Changes{{record(1) + 6, 0x23}, {record(3) + 6, 0xA1}, {record(4) + 6, 0x21}}));
}

TEST_F(CliTest, SetDryRunWritesNothing)
{
    const PairFiles files = writePair(fiveFacePair(), file("model"));
    const std::vector<std::uint8_t> before = readBytes(files.data);
    const std::filesystem::path output = file("never_d.3d");

    // Face 0 is the one face of normal style (0). --dry-run wins over --output, so neither file is
    // written.
    const CliRun result =
        run("set " + quoted(files.data) + " --faces style=normal --style 15 --dry-run --output " + quoted(output));
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, "1 of 1 selected faces would change (dry run, nothing written)\n");
    EXPECT_EQ(readBytes(files.data), before);
    EXPECT_FALSE(std::filesystem::exists(output));
}

TEST_F(CliTest, SetChangingNothingLeavesTheFileAlone)
{
    TestPair pair = fiveFacePair();
    pair.dataExtra = 3; // a rewrite would drop these
    const PairFiles files = writePair(pair, file("model"));
    const std::vector<std::uint8_t> before = readBytes(files.data);

    // Faces 1 and 3 are selected and have material 7 already. With nothing to save, the file is
    // not rewritten at all.
    const CliRun result = run("set " + quoted(files.data) + " --faces material=7 --material 7");
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, "0 of 2 selected faces changed, nothing written\n");
    EXPECT_EQ(readBytes(files.data), before);
}

TEST_F(CliTest, SetRefusesAModelWhoseDataFileWasNotReadWhole)
{
    TestPair pair = fiveFacePair();
    pair.dataCut = 6;
    const PairFiles files = writePair(pair, file("model"));
    const std::vector<std::uint8_t> before = readBytes(files.data);

    // A dry run is refused too, so it does not promise a change that the real run would reject.
    for (const char* mode : {"", " --dry-run"}) {
        SCOPED_TRACE(mode);
        const CliRun result = run("set " + quoted(files.data) + " --faces all --style 1" + mode);
        EXPECT_EQ(result.status, 1);
        EXPECT_EQ(result.err, "Unexpected end of file. File is possibly corrupted: " + files.data.string() +
                                  "\nThe model was not read completely and cannot be saved: " + files.data.string() + "\n");
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(readBytes(files.data), before);
    }
}

// The data file is what is written, and it was read whole: only the frames
// past the shortfall are missing.
TEST_F(CliTest, AShortAnimationFileIsToldOnceAndTheFacesStillServe)
{
    TestPair pair = fiveFacePair();
    pair.animCut = 4;
    const PairFiles files = writePair(pair, file("model"));
    const std::string warning = "Unexpected end of file. File is possibly corrupted: " + files.anim.string() + "\n";
    const std::string model = quoted(files.data);

    const CliRun faces = run("faces " + model + " --format csv");
    EXPECT_EQ(faces.status, 0);
    // Equality, rather than a search, proves that the warning is printed once.
    EXPECT_EQ(faces.err, warning);
    EXPECT_EQ(std::count(faces.out.begin(), faces.out.end(), '\n'), 6) << faces.out;

    const CliRun set = run("set " + model + " --faces 0 --material 9");
    EXPECT_EQ(set.status, 0);
    EXPECT_EQ(set.err, warning);
    EXPECT_EQ(readBytes(files.data)[48 + 14], 9);

    // The shortfall hits the last frame: frame 0 exports with a warning, the last one is an error.
    const CliRun held = run("frame " + model + " 0 --obj " + quoted(file("f0.obj")));
    EXPECT_EQ(held.status, 0) << held.err;
    EXPECT_EQ(held.err, warning);
    const CliRun missing = run("frame " + model + " " + std::to_string(pair.frames.size() - 1) + " --obj " +
                               quoted(file("last.obj")));
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.err.find("was not read"), std::string::npos) << missing.err;
}

// An export repeats the type in several columns: Style and FX as text, polyType and styleNumber as
// numbers. A column that departs from the model counts as the edit; two that depart in different
// ways leave the attribute alone.
TEST_F(CliTest, SetFromAFacesExportAppliesTheEditedColumnsRowByRow)
{
    const PairFiles files = writePair(fiveFacePair(), file("model"));
    const std::vector<std::uint8_t> before = readBytes(files.data);
    const std::filesystem::path csv = file("faces.csv");
    // As the faces command writes it, edited: face 0 made masked by its Style
    // text, face 2 unlit only by its FX text, face 3 given material 9; face
    // 4's row asks for style 16 and its polyType and styleNumber disagree.
    writeTextFile(csv, "Number,Vert A,Vert B,Vert C,Mat,Style,FX,polyType,styleNumber,Comment\n"
                       "Face 000,0,1,2,0,Masked 2-Sided,,0,0,x\n"
                       "Face 001,1,2,3,7,Masked 2-Sided,Unlit ,19,3,\n"
                       "Face 002,2,3,0,2,Weapon Triangle,Unlit ,136,8,\n"
                       "Face 003,3,0,1,9,2-Sided,Unlit No Smoothing,145,1,\n"
                       "Face 004,0,2,3,2,Masked 2-Sided,Unlit ,18,16,\n");

    const CliRun result = run("set " + quoted(files.data) + " --from " + quoted(csv));
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, "line 1: unknown column \"Comment\"\n"
                          "line 6: styleNumber \"16\" is not a number 0-15\n"
                          "line 6: style: Style says 3, polyType says 2, left as it was\n"
                          "Rows that change nothing: lines 3, 6\n"
                          "3 of 5 faces changed, written to " +
                              files.data.string() + "\n");
    EXPECT_EQ(changes(before, readBytes(files.data)),
              (Changes{{record(0) + 6, 0x03}, {record(2) + 6, 0x18}, {record(3) + 14, 9}}));
}

// Rows go by face number, so a count that does not fit stops the command before this row's
// material 4 can reach face 0.
TEST_F(CliTest, SetFromAFacesExportOfAnotherModelIsRefused)
{
    const PairFiles files = writePair(fiveFacePair(), file("model"));
    const std::vector<std::uint8_t> before = readBytes(files.data);
    const std::filesystem::path json = file("faces.json");
    writeTextFile(json, "[\n  {\n    \"index\": 0,\n    \"vertexA\": 0,\n    \"vertexB\": 1,\n    \"vertexC\": 2,\n"
                        "    \"material\": 4\n  }\n]\n");

    const CliRun other = run("set " + quoted(files.data) + " --from " + quoted(json));
    EXPECT_EQ(other.status, 2);
    EXPECT_EQ(other.err.substr(0, other.err.find(" (see")),
              "polyvane-cli: " + json.string() + " lists 1 faces, the model has 5: it is the export of another model");

    // Faces are chosen either by --from or by --faces; giving both or neither is a usage error.
    const CliRun both = run("set " + quoted(files.data) + " --from " + quoted(json) + " --faces all");
    EXPECT_EQ(both.status, 2);
    const CliRun neither = run("set " + quoted(files.data) + " --style 1");
    EXPECT_EQ(neither.status, 2);
    EXPECT_EQ(readBytes(files.data), before);
}

TEST_F(CliTest, SetFromAJsonExportTellsTheLineOfEachRow)
{
    const PairFiles files = writePair(fiveFacePair(), file("model"));
    const std::filesystem::path json = file("faces.json");
    ASSERT_EQ(run("faces " + quoted(files.data) + " --format json", {json.string()}).status, 0);
    std::string text = readTextFile(json);
    // Face 3's material (7) becomes 300, face 4's (2) becomes 6.
    const auto replaceIn = [&text](const std::string& row, const std::string& from, const std::string& to) {
        // Finds the row first, then the field after it. A search from the start would hit face 1,
        // which also has material 7. If the field is not found, replace throws.
        const std::size_t at = text.find(from, text.find(row));
        text.replace(at, from.size(), to);
    };
    replaceIn("\"index\": 3", "\"material\": 7", "\"material\": 300");
    replaceIn("\"index\": 4", "\"material\": 2", "\"material\": 6");
    writeTextFile(json, text);

    const CliRun result = run("set " + quoted(files.data) + " --from " + quoted(json) + " --dry-run");
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, "line 56: material \"300\" is not a number 0-255\n"
                          "Rows that change nothing: lines 2, 20, 38, 56\n"
                          "1 of 5 faces would change (dry run, nothing written)\n");
}

// A byte order mark left on Number, or a carriage return left on FX, would make an unknown column,
// which the exact report rules out. With polyType and styleNumber absent, Style and FX alone carry
// the type.
TEST_F(CliTest, SetFromACsvASpreadsheetSavedWithAByteOrderMarkAndCrLf)
{
    const PairFiles files = writePair(fiveFacePair(), file("model"));
    const std::vector<std::uint8_t> before = readBytes(files.data);
    const std::filesystem::path csv = file("faces.csv");
    writeTextFile(csv, "\xEF\xBB\xBFNumber,Vert A,Vert B,Vert C,Mat,Style,FX\r\n"
                       "Face 000,0,1,2,0,Normal,\r\n"
                       "Face 001,1,2,3,7,Masked 2-Sided,Unlit\r\n"
                       "Face 002,2,3,0,2,Weapon Triangle,No Smoothing\r\n"
                       "\"Face 003\",3,0,1,7,2-Sided,\"Unlit No Smoothing\"\r\n"
                       "Face 004,0,2,3,4,2-Sided,Unlit\r\n");
    const CliRun result = run("set " + quoted(files.data) + " --from " + quoted(csv));
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, "Rows that change nothing: lines 2-5\n1 of 5 faces changed, written to " + files.data.string() + "\n");
    EXPECT_EQ(changes(before, readBytes(files.data)), (Changes{{record(4) + 14, 4}}));
}
