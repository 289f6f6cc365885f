/*
 * Brings up a real main window for a test and takes it down again, with prompts answered from a
 * script and playback ticks fired by hand. startEditor has to run first, since openModel works
 * through the window it makes.
 */
#include "shell_fixture.h"

#include "gl_drawable.h"
#include "mesh_format.h"
#include "model_view_dialog.h"
#include "view_ids.h"

#include <wx/glcanvas.h>

#include <algorithm>
#include <filesystem>

CMainDialog& ShellTest::startEditor()
{
    main_ = new CMainDialog(records, prompts, settings);
    CModelViewDialog& view = main_->viewWindow();
    playbackTicks = new HandDrivenTimer(view, PLAYBACK_TIMER_ID);
    view.UsePlaybackTimer(std::unique_ptr<PlaybackTimer>(playbackTicks));
    main_->Show();
    // The windows are up once the view's canvas and its GL drawable fill it
    // on the screen; the server may take its time on a loaded machine.
    waitForInput([&view] {
        const wxSize size = view.Canvas()->GetClientSize();
        if (!view.Canvas()->IsShownOnScreen() || size != view.GetClientSize())
            return false;
        view.DrawScene(false); // makes the context current
        int width = 0, height = 0;
        // When the drawable's size can't be asked, the canvas size alone decides and the wait
        // ends.
        return !currentDrawableSize(width, height) || wxSize(width, height) == size;
    });
    pumpEvents();
    return *main_;
}

void ShellTest::openModel(const std::string& path)
{
    prompts.fileChoices.push_back(wxString::FromUTF8(path));
    main_->OnFileOpen();
    pumpEvents();
}

std::string ShellTest::writeThreeFaces(const std::string& folder)
{
    return writeModelPair(folder, "three",
                          {{0, 1, 2, 0, 1}, {1, 2, 3, 2 | kFlagFlat, 5}, {2, 3, 0, 3 | kFlagUnlit, 1}}, 4);
}

void ShellTest::TearDown()
{
    if (main_) {
        // Edits a test left unsaved are dropped here, so that closing need not ask about them.
        records.store.modified = false;
        main_->OnClose();
        // wx deletes a closed top-level window only when events are handled, so the weak reference
        // empties during this call.
        pumpEvents();
    }
    EXPECT_FALSE(main_) << "the main window outlived its test";
}

std::string ShellTest::freshConfigPath()
{
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    const std::filesystem::path folder = std::filesystem::current_path() / "gui_test_config";
    std::filesystem::create_directories(folder);
    std::string name = std::string(test->test_suite_name()) + "." + test->name() + ".conf";
    std::replace(name.begin(), name.end(), '/', '_'); // parameterised tests
    const std::filesystem::path file = folder / name;
    // A file left by an earlier run would bring its settings into this one.
    std::filesystem::remove(file);
    return file.string();
}
