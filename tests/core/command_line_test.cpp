/*
 * Checks how the editor's arguments become an action, a model path and a problem text, and the
 * wording of its version, usage error and help output.
 */
#include "command_line.h"

#include <gtest/gtest.h>

TEST(EditorCommandLine, Parses)
{
    using Action = EditorCommandLine::Action;
    struct Row {
        std::vector<std::string> arguments;
        Action action;
        std::string modelPath;
        std::string problem;
    };
    // All three results are compared in every row. Two models therefore leave the path empty,
    // although the first alone would have been accepted, and a lone dash counts as a file name
    // rather than an option.
    const Row rows[] = {
        {{}, Action::Run, "", ""},
        {{"robot_d.3d"}, Action::Run, "robot_d.3d", ""},
        {{"/m/robot_a.3d"}, Action::Run, "/m/robot_a.3d", ""},
        {{"--help"}, Action::Help, "", ""},
        {{"-h"}, Action::Help, "", ""},
        {{"--version"}, Action::Version, "", ""},
        // Help wins over everything, even what would fail.
        {{"--bogus", "a_d.3d", "b_d.3d", "--help"}, Action::Help, "", ""},
        {{"--bogus"}, Action::Fail, "", "unknown option --bogus"},
        {{"a_d.3d", "b_d.3d"}, Action::Fail, "", "one model at a time: b_d.3d"},
        // After "--" a name that starts with a dash is a file.
        {{"--", "-odd_d.3d"}, Action::Run, "-odd_d.3d", ""},
        {{"-"}, Action::Run, "-", ""},
    };
    // The rows carry no names, so the arguments are joined to tell which one failed. The first row
    // shows as an empty string.
    for (const Row& row : rows) {
        std::string shown;
        for (const std::string& argument : row.arguments)
            shown += argument + " ";
        SCOPED_TRACE(shown);
        const EditorCommandLine line = parseEditorCommandLine(row.arguments);
        EXPECT_EQ(line.action, row.action);
        EXPECT_EQ(line.modelPath, row.modelPath);
        EXPECT_EQ(line.problem, row.problem);
    }
}

TEST(EditorCommandLine, Texts)
{
    EXPECT_EQ(editorVersionText("1.0"), "Polyvane 1.0\n");
    EXPECT_EQ(editorUsageError("unknown option -x"), "polyvane: unknown option -x\nTry 'polyvane --help'.\n");
    EXPECT_NE(editorHelpText().find("Usage: polyvane [MODEL]"), std::string::npos);
}
