#pragma once
// The application object: owns the process-wide records and starts the main
// window with the model named on the command line, if any; the run ends,
// with status 0, when the main window is gone.

#include "editor_records.h"
#include "settings.h"
#include "shell_prompts.h"

#include <wx/app.h>

#include <memory>
#include <string>

class CEditorApp : public wxApp {
public:
    // modelPath: the file named on the command line, as its bytes came; empty for none.
    explicit CEditorApp(std::string modelPath);
    bool OnInit() override;
    // An exception that reached the toolkit goes on to main (Windows' toolkit
    // would ask Abort, Retry or Ignore in its own words).
    bool OnExceptionInMainLoop() override;
    void OnUnhandledException() override;

private:
    std::string modelPath_;
    EditorRecords records_;
    WxShellPrompts prompts_;
    // Made once the toolkit is up: the config's place depends on it.
    std::unique_ptr<Settings> settings_;
};
