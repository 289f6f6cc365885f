// The entry. --help and --version answer before the toolkit starts, so they
// need no display; everything else goes to the application object.
#include "command_line.h"
#include "editor_app.h"
#include "file_io.h"

#include <wx/init.h>

#include <cstdio>
#include <string>
#include <vector>

wxIMPLEMENT_APP_NO_MAIN(CEditorApp);

int main(int argc, char** argv)
{
    // The texts end their lines with LF on every system.
    setBinaryMode(stdout);
    const EditorCommandLine line = parseEditorCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (line.action == EditorCommandLine::Action::Help) {
        std::fputs(editorHelpText().c_str(), stdout);
        return 0;
    }
    if (line.action == EditorCommandLine::Action::Version) {
        std::fputs(editorVersionText(POLYVANE_VERSION).c_str(), stdout);
        return 0;
    }
    wxDISABLE_DEBUG_SUPPORT();
    return wxEntry(argc, argv);
}
