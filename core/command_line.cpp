/*
 * Folds the arguments, left to right, into a single EditorCommandLine and supplies the texts for
 * help, version and failure. The loop goes on after a failure, since a later --help or --version
 * still replaces it.
 */
#include "command_line.h"

EditorCommandLine parseEditorCommandLine(const std::vector<std::string>& arguments)
{
    EditorCommandLine line;
    bool optionsEnded = false;
    for (const std::string& argument : arguments) {
        // A lone "-" has size 1 and counts as a model path; after "--" so does "-x.3d".
        const bool option = !optionsEnded && argument.size() > 1 && argument[0] == '-';
        if (option && (argument == "--help" || argument == "-h"))
            return {EditorCommandLine::Action::Help, {}, {}};
        if (option && argument == "--version")
            return {EditorCommandLine::Action::Version, {}, {}};
        if (option && argument == "--") {
            optionsEnded = true;
        } else if (option) {
            // The first failure stays: once action is Fail, later unknown options and extra paths
            // change nothing.
            if (line.action == EditorCommandLine::Action::Run)
                line = {EditorCommandLine::Action::Fail, {}, "unknown option " + argument};
        } else if (line.action == EditorCommandLine::Action::Run && !line.modelPath.empty()) {
            // The arguments "a_d.3d b_d.3d" fail here, naming b_d.3d.
            line = {EditorCommandLine::Action::Fail, {}, "one model at a time: " + argument};
        } else if (line.action == EditorCommandLine::Action::Run) {
            line.modelPath = argument;
        }
    }
    return line;
}

std::string editorHelpText()
{
    return "Usage: polyvane [MODEL]\n"
           "Edits the faces of an Unreal vertex-mesh model. MODEL is either file of a\n"
           "pair (name_d.3d or name_a.3d); the editor finds the other.\n"
           "\n"
           "  -h, --help     show this help and exit\n"
           "      --version  show the version and exit\n";
}

std::string editorVersionText(const std::string& version)
{
    return "Polyvane " + version + "\n";
}

std::string editorUsageError(const std::string& problem)
{
    return "polyvane: " + problem + "\nTry 'polyvane --help'.\n";
}
