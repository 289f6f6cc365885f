#include "editor_app.h"

#include "main_dialog.h"
#include "shell_resources.h"

#include <utility>

CEditorApp::CEditorApp(std::string modelPath) : modelPath_(std::move(modelPath)) {}

bool CEditorApp::OnInit()
{
    // The command line was read before the toolkit started; none of wx's own options.
    initEditorResources();
    settings_ = std::make_unique<Settings>();
    auto* mainWindow = new CMainDialog(records_, prompts_, *settings_);
    SetTopWindow(mainWindow);
    mainWindow->Show();
    // Once the windows are up, as if picked in the Open dialog: a file that
    // cannot be opened is told, and the run ends with status 1.
    if (!modelPath_.empty())
        mainWindow->CallAfter([mainWindow, path = modelPath_] { mainWindow->OpenCommandLineFile(path); });
    return true;
}

bool CEditorApp::OnExceptionInMainLoop()
{
    throw; // the toolkit ends the loop and hands it to OnUnhandledException
}

void CEditorApp::OnUnhandledException()
{
    throw; // to main, which tells it and ends the run with status 1
}
