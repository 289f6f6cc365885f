#pragma once
// The editor's own command line: polyvane [MODEL], --help, --version.

#include <string>
#include <vector>

struct EditorCommandLine {
    enum class Action { Run, Help, Version, Fail };
    Action action = Action::Run;
    std::string modelPath; // Run: the file to open, empty for none
    std::string problem;   // Fail: what is wrong, for the usage message
};

// The arguments after the program's name. --help or --version anywhere wins,
// so that they answer before anything needs a display; "--" ends the options.
EditorCommandLine parseEditorCommandLine(const std::vector<std::string>& arguments);

std::string editorHelpText();
std::string editorVersionText(const std::string& version);
// The lines for a command line that fails: the problem and where to look.
std::string editorUsageError(const std::string& problem);

constexpr int kEditorUsageStatus = 2;
