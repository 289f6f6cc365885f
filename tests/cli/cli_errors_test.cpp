/*
 * Runs the command line tool with wrong and right arguments and compares its exit status and both
 * output streams, often word for word. Tests that need a model write a small pair into the test's
 * own folder and pass its quoted path to run. A usage error has to give status 2, leave standard
 * output empty and end its one line with a pointer to the help. The later tests hold the other
 * side: numbers that must be accepted, and the version and help texts.
 */
#include "cli_runner.h"
#include "test_pair.h"

#include <algorithm>

TEST_F(CliTest, UsageErrorsExitTwoWithAOneLineHint)
{
    const PairFiles files = writePair(cleanPair(), file("model"));
    // Kept to show, after the whole list has run, that no refused set command touched the data
    // file.
    const std::vector<std::uint8_t> before = readBytes(files.data);
    const std::string model = quoted(files.data);
    const std::string obj = quoted(file("out.obj"));

    // Some cases sit just past a limit: the model has 3 faces and 2 frames, so face 3 and frame 2
    // are the first that do not exist, and material 256 is one above the largest byte. Others,
    // such as 0x1, 1.5 and 1e0, begin with a digit; a parser that stopped at the first odd
    // character would accept them as 0 or 1.
    const std::string cases[] = {
        "",
        "explode " + model,
        "info",
        "info " + model + " --bogus",
        "faces " + model + " --format xml",
        "set " + model + " --style 1",
        "set " + model + " --faces 3-1 --style 1",
        "set " + model + " --faces colour=red --style 1",
        "set " + model + " --faces all --style glossy",
        "set " + model + " --faces all --unlit yes",
        "set " + model + " --faces all --material 256",
        "set " + model + " --faces all",
        "set " + model + " --faces 0-3 --style 1",
        "frame " + model + " 2 --obj " + obj,
        "frame " + model + " -1 --obj " + obj,
        "frame " + model + " 0",
        "faces " + model + " --format 1",
        "set " + model + " --faces all --material 0x1",
        "set " + model + " --faces all --material 1.5",
        "frame " + model + " 0x1 --obj " + obj,
        "frame " + model + " 1e0 --obj " + obj,
        "info -x_d.3d",
    };
    for (const std::string& args : cases) {
        SCOPED_TRACE(args);
        const CliRun result = run(args);
        EXPECT_EQ(result.status, 2);
        // One line break in all, together with the search below for a hint that ends in one, means
        // that the hint closes the only line.
        EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
        EXPECT_NE(result.err.find("--help')\n"), std::string::npos) << result.err;
        EXPECT_EQ(result.out, "");
    }
    EXPECT_EQ(readBytes(files.data), before);
    EXPECT_FALSE(std::filesystem::exists(file("out.obj")));
}

TEST_F(CliTest, ModelDependentUsageErrorsNameTheLimit)
{
    const PairFiles files = writePair(cleanPair(), file("model"));
    // Faces 1 and 2 exist, so the message names 3, the first number of the list that does not,
    // rather than the 7 that ends the range.
    EXPECT_EQ(run("set " + quoted(files.data) + " --faces 1,2-7 --style 1").err,
              "polyvane-cli: face 3 is out of range: the model has 3 faces (see 'polyvane-cli set --help')\n");
    EXPECT_EQ(run("frame " + quoted(files.data) + " 2 --obj " + quoted(file("o.obj"))).err,
              "polyvane-cli: frame 2 is out of range: the model has 2 frames (see 'polyvane-cli frame --help')\n");
}

TEST_F(CliTest, UsageErrorsNameTheOptionAndWhatItTakes)
{
    const PairFiles files = writePair(cleanPair(), file("model"));
    const std::string model = quoted(files.data);
    struct Case {
        std::string args;
        std::string message;
    };
    const Case cases[] = {
        {"explode " + model,
         "unknown command explode: give one of the commands info, faces, set, restore, frame, seq, uc, check, package, extract"},
        {"", "give one of the commands info, faces, set, restore, frame, seq, uc, check, package, extract"},
        {"frame " + model + " -1 --obj o.obj", "N: not a frame number: give a decimal number 0-65534"},
        {"set " + model + " --faces all --material 0x10", "--material: not a material number: give a decimal number 0-255"},
        {"info -x_d.3d", "unknown option -x_d.3d (a file name that starts with - goes after --)"},
        {"faces " + model + " --format 1", "--format: 1 not in {text,csv,json}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        const CliRun result = run(c.args);
        EXPECT_EQ(result.status, 2);
        // Cut before the hint, because the help it points to depends on the command.
        EXPECT_EQ(result.err.substr(0, result.err.find(" (see '")), "polyvane-cli: " + c.message);
    }
    EXPECT_EQ(run("faces --help").out.find("->"), std::string::npos) << "no enum numbers in the help";
}

// Modders zero-pad numbers, as the face list itself does.
TEST_F(CliTest, NumbersWithLeadingZerosAreDecimal)
{
    const PairFiles files = writePair(cleanPair(), file("model"));
    // Read as octal, 011 would be 9; the bytes below have to be 11. The filter 002 has to match
    // material 2, which faces 1 and 2 have.
    const CliRun set = run("set " + quoted(files.data) + " --faces material=002 --material 011");
    ASSERT_EQ(set.status, 0) << set.err;
    EXPECT_EQ(set.out, "2 of 2 selected faces changed, written to " + files.data.string() + "\n");
    const std::vector<std::uint8_t> saved = readBytes(files.data);
    // Face records start at byte 48, take 16 bytes each and hold the material at byte 14. Face 1's
    // is therefore byte 48 + 16 + 14 = 78 and face 2's is byte 94.
    EXPECT_EQ(saved[48 + 16 * 1 + 14], 11);
    EXPECT_EQ(saved[48 + 16 * 2 + 14], 11);
    // The number in the message shows how 010 was read: 10, where octal would give 8. The run
    // after it takes 01 as the last frame, 1.
    EXPECT_EQ(run("frame " + quoted(files.data) + " 010 --obj " + quoted(file("o.obj"))).err,
              "polyvane-cli: frame 10 is out of range: the model has 2 frames (see 'polyvane-cli frame --help')\n");
    EXPECT_EQ(run("frame " + quoted(files.data) + " 01 --obj " + quoted(file("o.obj"))).status, 0);
}

TEST_F(CliTest, VersionAndHelp)
{
    const CliRun version = run("--version");
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, "1.0\n");

    for (const char* command : {"info", "faces", "set", "frame"}) {
        SCOPED_TRACE(command);
        const CliRun help = run(std::string(command) + " --help");
        EXPECT_EQ(help.status, 0);
        EXPECT_NE(help.out.find(std::string("polyvane-cli ") + command), std::string::npos) << help.out;
    }
    EXPECT_NE(run("set --help").out.find("--no-smoothing"), std::string::npos);
}
