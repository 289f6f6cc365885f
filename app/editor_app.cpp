#include "editor_app.h"

#include "main_dialog.h"
#include "shell_resources.h"

bool CEditorApp::OnInit()
{
    // No command line is read: none of wx's own options either.
    initEditorResources();
    settings_ = std::make_unique<Settings>();
    auto* mainWindow = new CMainDialog(records_, prompts_, *settings_);
    SetTopWindow(mainWindow);
    mainWindow->Show();
    return true;
}
