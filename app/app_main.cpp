// The entry. The whole command line is read before the toolkit starts, so
// --help, --version and a command line in error need no display; the model
// path keeps the bytes it was given, and goes to the application object.
#include "command_line.h"
#include "editor_app.h"
#include "file_io.h"
#include "platform.h"

#include <wx/init.h>

#include <cstdio>

int main(int argc, char** argv)
{
    // The texts end their lines with LF on every system.
    setBinaryMode(stdout);
    setBinaryMode(stderr);
    const EditorCommandLine line = parseEditorCommandLine(programArguments(argc, argv));
    switch (line.action) {
    case EditorCommandLine::Action::Help:
        std::fputs(editorHelpText().c_str(), stdout);
        return 0;
    case EditorCommandLine::Action::Version:
        std::fputs(editorVersionText(POLYVANE_VERSION).c_str(), stdout);
        return 0;
    case EditorCommandLine::Action::Fail:
        std::fputs(editorUsageError(line.problem).c_str(), stderr);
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
}
