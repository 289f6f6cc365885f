#include "editor_app.h"

#include "command_line.h"
#include "main_dialog.h"
#include "shell_resources.h"

#include <cstdio>
#include <string>
#include <vector>

bool CEditorApp::OnInit()
{
    // The toolkit has taken its own options out of argv by now; --help and
    // --version were answered before it started. None of wx's own options.
    std::vector<std::string> arguments;
    for (int i = 1; i < argc; ++i)
        arguments.push_back(argv[i].utf8_string());
    const EditorCommandLine line = parseEditorCommandLine(arguments);
    if (line.action == EditorCommandLine::Action::Fail) {
        std::fputs(editorUsageError(line.problem).c_str(), stderr);
        usageFailure_ = kEditorUsageStatus;
        return true;
    }

    initEditorResources();
    settings_ = std::make_unique<Settings>();
    auto* mainWindow = new CMainDialog(records_, prompts_, *settings_);
    SetTopWindow(mainWindow);
    mainWindow->Show();
    // Once the windows are up, as if picked in the Open dialog: a file that
    // cannot be opened is told, and the run ends with status 1.
    if (!line.modelPath.empty())
        mainWindow->CallAfter([mainWindow, path = line.modelPath] { mainWindow->OpenPickedFile(path); });
    return true;
}

int CEditorApp::OnRun()
{
    return usageFailure_ ? usageFailure_ : wxApp::OnRun();
}
