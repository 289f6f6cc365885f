/*
 * Checks the view as a window: its title, parent and menus, how it answers close, Enter and
 * Escape, and which settings a newly created view resets. Most tests use the fixture's ready view
 * and look at the view state or the owner's counters afterwards. The last one builds its own
 * windows, because it expects GL start-up to fail while the fixture's set-up waits for a canvas it
 * can draw on.
 */
#include "view_fixture.h"

#include "view_ids.h"

#include <wx/frame.h>
#include <wx/glcanvas.h>
#include <wx/menu.h>

namespace {

using ViewWindow = ViewFixture;

TEST_F(ViewWindow, OwnedFrameWithTitleAndWholeMenu)
{
    EXPECT_EQ(view->GetTitle(), "View of Model");
    EXPECT_EQ(view->GetParent(), mainWindow);
    EXPECT_TRUE(view->HasFlag(wxFRAME_FLOAT_ON_PARENT));
    EXPECT_TRUE(view->HasFlag(wxFRAME_NO_TASKBAR));

    wxMenuBar* menu = view->GetMenuBar();
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->GetMenuCount(), 2u);
    EXPECT_EQ(menu->GetMenuLabel(0), "&Display");
    EXPECT_EQ(menu->GetMenuLabel(1), "&Animation");
    const std::pair<int, const char*> items[] = {
        {ID_DISPLAY_WIREFRAME, "&Wireframe"}, {ID_DISPLAY_SOLID, "&Solid"},
        {ID_DISPLAY_BBOX, "&Bounding Box"},   {ID_DISPLAY_ANTIALIAS, "Antialiased &Lines"},
        {ID_ANIM_PLAY, "&Play"},              {ID_ANIM_PAUSE, "Pa&use"},
        {ID_ANIM_STOP, "&Stop"},              {ID_ANIM_FORWARD, "1 Frame &Forward\t."},
        {ID_ANIM_BACK, "1 Frame &Back\t,"},      {ID_ANIM_SPEED, "P&layback Speed..."},
        {ID_DISPLAY_FRAME_MODEL, "&Frame Model\tF"}, {ID_DISPLAY_RESET_VIEW, "&Reset View\tHome"},
        {ID_DISPLAY_TEXTURED, "&Textured"},   {ID_DISPLAY_COLOUR_BY_MATERIAL, "Colour by &Material"},
        {ID_ANIM_MESH, "&Mesh"},              {ID_ANIM_PLAY_PAUSE, "Play &or Pause\tSpace"},
    };
    for (const auto& [id, label] : items) {
        wxMenuItem* item = menu->FindItem(id);
        ASSERT_NE(item, nullptr) << label;
        EXPECT_EQ(item->GetItemLabel(), label);
        // The six display switches carry check marks; every other entry in the table must be a
        // plain command.
        EXPECT_EQ(item->IsCheckable(), id == ID_DISPLAY_WIREFRAME || id == ID_DISPLAY_SOLID ||
                                           id == ID_DISPLAY_BBOX || id == ID_DISPLAY_ANTIALIAS ||
                                           id == ID_DISPLAY_TEXTURED || id == ID_DISPLAY_COLOUR_BY_MATERIAL)
            << label;
    }
    // wxMenu counts separators as items, so these totals add up to 21 against the 16 entries in
    // the table. A new entry or separator changes them.
    EXPECT_EQ(menu->GetMenu(0)->GetMenuItemCount(), 10u);
    EXPECT_EQ(menu->GetMenu(1)->GetMenuItemCount(), 11u);
}

TEST_F(ViewWindow, MenuCommandsReachTheirHandlers)
{
    wxCommandEvent play(wxEVT_MENU, ID_ANIM_PLAY);
    view->ProcessWindowEvent(play);
    EXPECT_TRUE(view->IsPlaying());
    wxCommandEvent solid(wxEVT_MENU, ID_DISPLAY_SOLID);
    view->ProcessWindowEvent(solid);
    // The test leaves solidOn at its initial value, and this single command has to bring it to 0.
    EXPECT_EQ(viewState.solidOn, 0);
    view->StopPlayback();
}

TEST_F(ViewWindow, CloseBoxAsksTheMainWindowAndStaysOpen)
{
    // Close returns false when the close event is vetoed, so the view must pass the request to its
    // owner and refuse to close itself.
    EXPECT_FALSE(view->Close());
    EXPECT_EQ(owner.exitRequests, 1);
    pumpEvents(20);
    EXPECT_TRUE(view->IsShown());
}

TEST_F(ViewWindow, EnterAndEscapeDoNotHideTheView)
{
    for (int keyCode : {WXK_RETURN, WXK_ESCAPE}) {
        // A key press can be acted on at any of these three stages, so each one is sent for both
        // keys.
        for (wxEventType type : {wxEVT_CHAR_HOOK, wxEVT_KEY_DOWN, wxEVT_CHAR}) {
            wxKeyEvent event(type);
            event.m_keyCode = keyCode;
            event.SetEventObject(view->Canvas());
            view->Canvas()->HandleWindowEvent(event);
        }
    }
    pumpEvents(20);
    EXPECT_TRUE(view->IsShown());
    EXPECT_EQ(owner.exitRequests, 0);
}

TEST_F(ViewWindow, NewWindowResetsCameraAndRateButKeepsToggles)
{
    // These values differ from the ones expected below, so a reset that didn't happen would show.
    viewState.rotX = 40;
    viewState.cameraZ = -100;
    viewState.framesPerSecond = 7;
    viewState.solidOn = 0;
    CModelViewDialog second(store, frameVertices, highlights, viewState);
    // This owner has no highlights or view set, and its SyncHighlightSet dereferences both, so
    // nothing in this test may lead to that call.
    FakeOwner otherOwner;
    ASSERT_TRUE(second.Create(mainWindow, otherOwner));
    EXPECT_FALSE(second.IsShown());
    EXPECT_EQ(viewState.rotX, 0.0f);
    EXPECT_EQ(viewState.cameraZ, -250.0f);
    EXPECT_EQ(viewState.framesPerSecond, 25);
    EXPECT_FALSE(second.GetMenuBar()->IsChecked(ID_DISPLAY_SOLID));
    EXPECT_TRUE(second.GetMenuBar()->IsChecked(ID_DISPLAY_WIREFRAME));
}

// Run on a display without GLX.
TEST(NoGl, FailureIsReportedOnceAndTheWindowRunsOn)
{
    ModelStore store;
    FrameVertexBuffer frameVertices;
    HighlightSet highlights;
    ViewState viewState;
    FakeOwner owner;
    auto* mainWindow = new wxFrame(nullptr, wxID_ANY, "Polyvane");
    auto* view = new CModelViewDialog(store, frameVertices, highlights, viewState);
    std::vector<wxString> messages;
    view->SetMessageSink([&](const wxString& text) { messages.push_back(text); });
    ASSERT_TRUE(view->Create(mainWindow, owner));
    mainWindow->Show();
    view->Show();
    pumpEvents(50);
    view->SetClientSize(300, 200);
    // Showing, resizing, drawing directly and switching antialiasing each give the view another
    // chance to report the failure; together they may produce just one message.
    view->DrawScene(false);
    view->OnDisplayAntialias();
    pumpEvents(50);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], "Couldn't Initialize OpenGL Window");
    EXPECT_TRUE(view->IsShown());
    mainWindow->Destroy();
    // Lets the delayed deletion finish while the store, the owner and the messages vector captured
    // by the sink are still in scope.
    pumpEvents(10);
}

} // namespace
