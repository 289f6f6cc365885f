/*
 * Drives the running main window with simulated mouse and key input and follows the menu through
 * two event flags, to prove that one Escape ends an open menu and a second, with the list focused,
 * closes the editor.
 */
#include "shell_fixture.h"

#include <wx/menu.h>
#include <wx/uiaction.h>

// Real input through the X server, so that the toolkit's own menu handling runs.

TEST_F(ShellTest, EscapeOverAnOpenMenuClosesOnlyTheMenu)
{
    CMainDialog& main = startEditor();
    bool menuOpened = false;
    bool menuClosed = false;
    main.Bind(wxEVT_MENU_OPEN, [&](wxMenuEvent& event) {
        menuOpened = true;
        event.Skip();
    });
    main.Bind(wxEVT_MENU_CLOSE, [&](wxMenuEvent& event) {
        menuClosed = true;
        event.Skip();
    });
    const wxRect bar = main.GetMenuBar()->GetScreenRect();
    wxUIActionSimulator input;
    // Fifteen pixels in from the bar's left edge, at half its height, lands on the first menu's
    // title.
    input.MouseMove(bar.GetLeft() + 15, bar.GetTop() + bar.GetHeight() / 2);
    input.MouseClick();
    if (!waitForInput([&] { return menuOpened; }))
        GTEST_SKIP() << "the File menu did not open from a simulated click on this display";

    input.Char(WXK_ESCAPE);
    EXPECT_TRUE(waitForInput([&] { return menuClosed; }));
    pumpEvents();
    ASSERT_TRUE(editorAlive()) << "Escape over the menu ran the close flow";

    // Escape on the window itself still closes it.
    main.faceList().SetFocus();
    // Simulated keys go to whichever window has the focus, so the list must hold it first.
    waitForInput([&] { return wxWindow::FindFocus() == &main.faceList(); });
    input.Char(WXK_ESCAPE);
    EXPECT_TRUE(waitForInput([&] { return !editorAlive(); }));
}
