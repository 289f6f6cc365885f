#pragma once
// The application object: owns the process-wide records and starts the main
// window; the run ends, with status 0, when the main window is gone.

#include "editor_records.h"
#include "settings.h"
#include "shell_prompts.h"

#include <wx/app.h>

#include <memory>

class CEditorApp : public wxApp {
public:
    bool OnInit() override;

private:
    EditorRecords records_;
    WxShellPrompts prompts_;
    // Made once the toolkit is up: the config's place depends on it.
    std::unique_ptr<Settings> settings_;
};
