// The entry. The whole command line is read before the toolkit starts, so
// --help, --version and a command line in error need no display; the model
// path keeps the bytes it was given, and goes to the application object.
// No exception leaves here: one that nothing else caught is told, and the run
// ends with status 1.
#include "command_line.h"
#include "editor_app.h"
#include "file_io.h"
#include "platform.h"
#include "program_entry.h"

#include <wx/init.h>

int main(int argc, char** argv)
{
    // The texts end their lines with LF on every system.
    setBinaryMode(stdout);
    setBinaryMode(stderr);
    try {
        const ProgramArguments arguments(argc, argv);
        const EditorCommandLine line = parseEditorCommandLine(arguments.afterName());
        switch (line.action) {
        case EditorCommandLine::Action::Help:
            tellCommandLineUser(editorHelpText(), false);
            return 0;
        case EditorCommandLine::Action::Version:
            tellCommandLineUser(editorVersionText(POLYVANE_VERSION), false);
            return 0;
        case EditorCommandLine::Action::Fail:
            tellCommandLineUser(editorUsageError(line.problem), true);
            return kEditorUsageStatus;
        case EditorCommandLine::Action::Run:
            break;
        }
        wxDISABLE_DEBUG_SUPPORT();
        // The toolkit takes the application object made here rather than one of its own.
        wxApp::SetInstance(new CEditorApp(line.modelPath));
        // It gets none of the arguments: it has no options to take here, and it
        // would warn about, and drop, a path it cannot convert to its text.
        int toolkitArgc = 1;
        char* toolkitArgv[] = {argv[0], nullptr};
        return wxEntry(toolkitArgc, toolkitArgv);
    } catch (...) {
        tellCommandLineUser(unexpectedErrorText("polyvane") + "\n", true);
        return 1;
    }
}
