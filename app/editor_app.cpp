#include "editor_app.h"

#include "main_dialog.h"
#include "shell_resources.h"

bool CEditorApp::OnInit()
{
    // No command line is read: none of wx's own options either.
    initEditorResources();
    auto* mainWindow = new CMainDialog(records_, prompts_);
    SetTopWindow(mainWindow);
    mainWindow->Show();
    return true;
}
