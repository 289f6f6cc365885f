/*
 * Runs the tool's info command on model pairs built in code, and checks the text, the JSON and the
 * exit status it gives. A test takes a clean pair, may damage it through the TestPair fields,
 * writes both files and hands run() a command line. Damage is counted in bytes or set in a field,
 * so an expected message can be worked out from the clean sizes: 96 bytes of data, and 36 or 68 of
 * animation. Exit status 0 means success, 1 a file error and 3 a warning under --strict.
 */
#include "cli_runner.h"
#include "program_runner.h"
#include "test_pair.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <functional>
#include <sstream>

namespace {

// The report's lines with runs of spaces squeezed, so alignment does not matter.
std::vector<std::string> squeezedLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        // Splitting at whitespace drops the indentation as well: "  3   Masked 2-Sided   1"
        // becomes "3 Masked 2-Sided 1". A blank line stays in the list as an empty string.
        std::istringstream words(line);
        std::string squeezed;
        for (std::string word; words >> word;)
            squeezed += (squeezed.empty() ? "" : " ") + word;
        lines.push_back(squeezed);
    }
    return lines;
}

} // namespace

struct CleanLayout {
    AnimLayout layout;
    const char* name;
    // A 4-byte header and two frames: 4 + 2 x 16 = 36 bytes packed, 4 + 2 x 32 = 68 as 16-bit.
    int animSize;
    // Bytes in one frame of 4 vertices: 4 a vertex when packed, 8 when 16-bit.
    int frameSize;
};

const CleanLayout kCleanLayouts[] = {
    {AnimLayout::Packed, "packed", 36, 16},
    {AnimLayout::Int16, "16-bit", 68, 32},
};

TEST_F(CliTest, InfoReportsCountsOfACleanPair)
{
    for (const CleanLayout& c : kCleanLayouts) {
        SCOPED_TRACE(c.name);
        const PairFiles files = writePair(cleanPair(c.layout), file(std::string("clean_") + c.name));
        // Either file of the pair names the model.
        const CliRun result = run("info " + quoted(files.anim));
        ASSERT_EQ(result.status, 0) << result.err;
        EXPECT_EQ(result.err, "");

        const std::vector<std::string> lines = squeezedLines(result.out);
        // A braced list in a range-for needs one element type, hence the std::string around the
        // plain literals. Whole lines are compared, so "0 1" (material 0, one face) is not met by
        // a longer line that happens to contain it.
        for (const std::string& expected :
             {"Data file: " + files.data.string() + " (96 bytes)",
              "Animation file: " + files.anim.string() + " (" + std::to_string(c.animSize) + " bytes)",
              std::string("Faces: 3"), std::string("Vertices: 4"), std::string("Frames: 2"),
              "Frame size: " + std::to_string(c.frameSize), std::string("Layout: ") + c.name,
              std::string("0 Normal 1"), std::string("3 Masked 2-Sided 1"), std::string("8 Weapon Triangle 1"),
              std::string("unlit 1"), std::string("flat 0"), std::string("env-mapped 0"), std::string("no-smoothing 1"),
              std::string("0 1"), std::string("2 2"), std::string("No warnings")})
            EXPECT_NE(std::find(lines.begin(), lines.end(), expected), lines.end()) << expected << "\n" << result.out;

        // Nothing to warn of means that --strict leaves the status at 0. The run above named the
        // animation file, this one names the data file.
        EXPECT_EQ(run("info --strict " + quoted(files.data)).status, 0);
    }
}

TEST_F(CliTest, InfoJsonOfACleanPair)
{
    const PairFiles files = writePair(cleanPair(), file("clean"));
    const CliRun result = run("info --json --strict " + quoted(files.data));
    ASSERT_EQ(result.status, 0) << result.err;

    const nlohmann::json info = nlohmann::json::parse(result.out);
    EXPECT_EQ(info["dataFile"]["path"], files.data.string());
    EXPECT_EQ(info["dataFile"]["size"], 96);
    EXPECT_EQ(info["animFile"]["size"], 36);
    EXPECT_EQ(info["faceCount"], 3);
    EXPECT_EQ(info["vertexCount"], 4);
    EXPECT_EQ(info["frameCount"], 2);
    EXPECT_EQ(info["frameSizeField"], 16);
    EXPECT_EQ(info["layout"], "packed");
    // Compared as parsed values: spacing and key order in the literal do not count, but the order
    // of the rows does.
    EXPECT_EQ(info["styles"], nlohmann::json::parse(R"([
        {"style": 0, "text": "Normal", "faces": 1},
        {"style": 3, "text": "Masked 2-Sided", "faces": 1},
        {"style": 8, "text": "Weapon Triangle", "faces": 1}])"));
    EXPECT_EQ(info["flags"],
              nlohmann::json::parse(R"({"unlit": 1, "flat": 0, "env-mapped": 0, "no-smoothing": 1})"));
    EXPECT_EQ(info["materials"], nlohmann::json::parse(R"([{"material": 0, "faces": 1}, {"material": 2, "faces": 2}])"));
    EXPECT_EQ(info["warnings"], nlohmann::json::array());

    const PairFiles int16 = writePair(cleanPair(AnimLayout::Int16), file("clean16"));
    const CliRun result16 = run("info --json --strict " + quoted(int16.data));
    ASSERT_EQ(result16.status, 0) << result16.err;
    const nlohmann::json info16 = nlohmann::json::parse(result16.out);
    EXPECT_EQ(info16["frameSizeField"], 32);
    EXPECT_EQ(info16["layout"], "16-bit");
    EXPECT_EQ(info16["warnings"], nlohmann::json::array());
}

TEST_F(CliTest, InfoWarnsOncePerProblemAndStrictExitsThree)
{
    struct Case {
        const char* name;
        // Damages a fresh clean pair in memory, before it is written. Each mutation must cause one
        // warning and no side effects, since the loop expects a single entry.
        std::function<void(TestPair&)> mutate;
        const char* kind;
        const char* message;
        AnimLayout layout = AnimLayout::Packed;
    };
    // The cuts follow from the clean sizes. Data: 96 - 56 leaves 40 of the 48 header bytes; 96 -
    // 27 = 69 leaves 21 after the header, one 16-byte face and part of the next. Animation: 36 -
    // 34 leaves 2 of 4 header bytes; 36 - 6 = 30 leaves 26 after the header, one 16-byte frame and
    // 10 bytes of frame 1. As 16-bit, 68 - 6 = 62 leaves 58, one 32-byte frame and 26 bytes.
    const Case cases[] = {
        {"short_header", [](TestPair& p) { p.dataCut = 56; }, "incomplete",
         "Could not read from the file (read 40 of 48 bytes of the data file's header)"},
        {"short_faces", [](TestPair& p) { p.dataCut = 27; }, "incomplete",
         "Unexpected end of file. File is possibly corrupted (read 1 of 3 faces; the animation file was not read)"},
        {"short_anim_header", [](TestPair& p) { p.animCut = 34; }, "incomplete",
         "Could not read from the file (read 3 of 3 faces and 2 of 4 bytes of the animation header)"},
        {"short_frame", [](TestPair& p) { p.animCut = 6; }, "incomplete",
         "Unexpected end of file. File is possibly corrupted (read 3 of 3 faces and 1 of 2 frames; the animation file "
         "stops inside frame 1)"},
        {"data_tail", [](TestPair& p) { p.dataExtra = 5; }, "trailingDataBytes",
         "the data file has 5 bytes after its last face record"},
        {"anim_tail", [](TestPair& p) { p.animExtra = 1; }, "trailingAnimBytes",
         "the animation file has 1 byte after its last frame"},
        {"bad_index", [](TestPair& p) { p.faces[2].c = 9; }, "vertexIndexOutOfRange",
         "1 face names a vertex not below vertexCount 4 (first: face 2)"},
        {"unused_vertex",
         [](TestPair& p) {
             // The new vertex needs an entry in every frame too, or the frames would no longer
             // match the count and the pair would have a second problem.
             p.vertexCount = 5;
             for (auto& frame : p.frames)
                 frame.push_back(0);
         },
         "unusedVertices", "1 vertex is used by no face (first: vertex 4)"},
        {"repeated_vertex", [](TestPair& p) { p.faces[1] = {1, 1, 3, 0, 0}; }, "repeatedVertex",
         "1 face repeats a vertex (first: face 1)"},
        {"frame_size",
         [](TestPair& p) {
             // Frame 1 starts 12 bytes after frame 0, which is 16 long, so bytes 12 to 15 belong
             // to both. Without the cut below, 4 bytes would be left over and bring a
             // trailing-bytes warning as well.
             p.frameSizeField = 12;
             p.animCut = 4; // the last frame ends 12 + 16 bytes after the header
         },
         "frameSizeField",
         "the frame-size field is 12, neither 4 x vertexCount = 16 (packed) nor 8 x vertexCount = 32 (16-bit): the "
         "frames are read as packed, each overlapping the next by 4 bytes, as the game reads them"},
        {"short_frame_16", [](TestPair& p) { p.animCut = 6; }, "incomplete",
         "Unexpected end of file. File is possibly corrupted (read 3 of 3 faces and 1 of 2 frames; the animation file "
         "stops inside frame 1)",
         AnimLayout::Int16},
        {"anim_tail_16", [](TestPair& p) { p.animExtra = 3; }, "trailingAnimBytes",
         "the animation file has 3 bytes after its last frame", AnimLayout::Int16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestPair pair = cleanPair(c.layout);
        c.mutate(pair);
        const PairFiles files = writePair(pair, file(c.name));

        // A pair not read whole fails the run, whatever else there is to tell.
        const bool incomplete = std::string(c.kind) == "incomplete";
        // The JSON is printed even when the run fails, so it can be parsed for either status.
        const CliRun json = run("info --json " + quoted(files.data));
        EXPECT_EQ(json.status, incomplete ? 1 : 0) << json.err;
        const nlohmann::json report = nlohmann::json::parse(json.out);
        EXPECT_EQ(report["complete"], !incomplete);
        const nlohmann::json warnings = report["warnings"];
        // Fatal on purpose: indexing an empty const array below would be undefined behaviour.
        ASSERT_EQ(warnings.size(), 1u) << warnings.dump();
        EXPECT_EQ(warnings[0]["kind"], c.kind);
        EXPECT_EQ(warnings[0]["message"], c.message);

        const CliRun strict = run("info --strict " + quoted(files.data));
        // An incomplete read outranks the warning status: 1 stays 1 under --strict, and only a
        // pair read whole gives 3.
        EXPECT_EQ(strict.status, incomplete ? 1 : 3);
        // Anchored at the heading and at the line's end, so the message must be the first warning
        // and stand there unaltered.
        EXPECT_NE(strict.out.find(std::string("Warnings:\n  ") + c.message + "\n"), std::string::npos) << strict.out;
    }
}

TEST_F(CliTest, InfoOfAPairWithoutPartnerIsAFileError)
{
    const PairFiles files = writePair(cleanPair(), file("lonely"));
    // The data file that is named still exists; the error has to name the partner that is gone.
    std::filesystem::remove(files.anim);
    const CliRun result = run("info " + quoted(files.data));
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err, "Could not open the file: " + files.anim.string() + "\n");
    EXPECT_EQ(result.out, "");
}

namespace {

// Reading a pair needs no write access to it; saving it in place does.
TEST_F(CliTest, ReadsAPairItCannotWriteButDoesNotSaveOverIt)
{
    const PairFiles files = writePair(cleanPair(), file("locked"));
    ProgramOptions quiet;
    quiet.stderrTo = file("chattr.txt");
    // Root ignores permission bits; the immutable attribute stops root too.
    if (runProgram({"chattr", "+i", files.data.string()}, quiet).status != 0)
        GTEST_SKIP() << "cannot make a file immutable here (chattr +i failed)";

    // From here until the attribute is taken off there must be no ASSERT: a fatal failure returns
    // at once and would leave the file immutable, which even root cannot then delete. The results
    // are kept and checked afterwards.
    const CliRun info = run("info " + quoted(files.data));
    const CliRun faces = run("faces " + quoted(files.anim) + " --format csv");
    const CliRun elsewhere = run("set " + quoted(files.data) + " --faces all --material 1 --output " +
                                 quoted(file("copy_d.3d")));
    const CliRun inPlace = run("set " + quoted(files.data) + " --faces all --material 1");
    runProgram({"chattr", "-i", files.data.string()}, quiet);

    EXPECT_EQ(info.status, 0) << info.err;
    EXPECT_EQ(faces.status, 0) << faces.err;
    EXPECT_EQ(elsewhere.status, 0) << elsewhere.err;
    EXPECT_EQ(inPlace.status, 1);
    EXPECT_NE(inPlace.err.find("Could not open the file"), std::string::npos) << inPlace.err;
}

} // namespace
