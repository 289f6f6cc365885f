#pragma once
// One editor per test: the records, scripted prompts and a real main window
// (with its view), shut down and gone by the end of the test.

#include "editor_records.h"
#include "face_list_ctrl.h"
#include "gui_support.h"
#include "main_dialog.h"
#include "model_fixture.h"
#include "playback_timer.h"
#include "scripted_prompts.h"
#include "settings.h"

#include <gtest/gtest.h>
#include <wx/weakref.h>

class ShellTest : public testing::Test {
protected:
    void TearDown() override;

    // The view's playback timer is driven by hand (playbackTicks): no tick
    // comes unless the test fires one.
    CMainDialog& startEditor();
    // Opens the pair through the scripted Open dialog.
    void openModel(const std::string& path);
    bool editorAlive() const { return main_.get() != nullptr; }

    // Three faces with known attributes: 0 normal, 1 translucent and flat,
    // 2 masked and unlit; materials 1, 5, 1.
    std::string writeThreeFaces(const std::string& folder);

    // A configuration file of the test's own, empty at the start: the editor's defaults.
    static std::string freshConfigPath();

    EditorRecords records;
    ScriptedPrompts prompts;
    std::string configPath = freshConfigPath();
    Settings settings{wxString::FromUTF8(configPath)};
    wxWeakRef<CMainDialog> main_;
    HandDrivenTimer* playbackTicks = nullptr; // owned by the view
};
