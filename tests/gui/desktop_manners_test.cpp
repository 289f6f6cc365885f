/*
 * Checks two habits expected of a desktop program: the save question carries a visible question
 * icon, and the view window hides and returns with the main window.
 */
#include "shell_fixture.h"

#include "model_view_dialog.h"

#include <wx/statbmp.h>

TEST_F(ShellTest, TheSaveQuestionShowsAQuestionIcon)
{
#ifdef _WIN32
    GTEST_SKIP() << "the Windows message box is the system's own, no wxDialog a test can look into or end";
#endif
    CMainDialog& main = startEditor();
    // The real prompts replace the fixture's scripted ones here, so a true dialog opens for the
    // driver to search. showMessage blocks until EndModal gives it wxID_NO, which it returns as
    // wxNO.
    WxShellPrompts real;
    bool iconShown = false;
    ModalDriver driver("Polyvane", [&](wxDialog& dialog) {
        for (wxWindow* child : dialog.GetChildren())
            if (auto* icon = dynamic_cast<wxStaticBitmap*>(child))
                iconShown = iconShown || (icon->IsShown() && icon->GetBitmap().IsOk());
        dialog.EndModal(wxID_NO);
    });
    EXPECT_EQ(real.showMessage(&main, "Do you want to save?", "Polyvane", wxYES_NO | wxCANCEL | wxICON_QUESTION),
              wxNO);
    ASSERT_TRUE(driver.ran());
    EXPECT_TRUE(iconShown);
}

TEST_F(ShellTest, MinimisingTheMainWindowTakesTheViewAlong)
{
    CMainDialog& main = startEditor();
    CModelViewDialog& view = main.viewWindow();
    // The window manager's news of the change, as the toolkit passes it on.
    wxIconizeEvent minimised(main.GetId(), true);
    minimised.SetEventObject(&main);
    main.ProcessWindowEvent(minimised);
    EXPECT_FALSE(view.IsShown());

    // The same event class with false means restored; it must undo the hiding above.
    wxIconizeEvent restored(main.GetId(), false);
    restored.SetEventObject(&main);
    main.ProcessWindowEvent(restored);
    EXPECT_TRUE(view.IsShown());
}
