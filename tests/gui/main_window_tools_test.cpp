// The main window as a place to work in: it grows, keeps the list where the
// user left it, runs the shortcuts of both windows from either, tells what
// is open in its status bar, and selects faces by what they are.
#include "shell_fixture.h"

#include "command_ids.h"
#include "main_status_bar.h"
#include "model_view_dialog.h"
#include "view_ids.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/glcanvas.h>
#include <wx/radiobox.h>
#include <wx/spinctrl.h>

namespace {

std::vector<int> listRowsSelected(CFaceListCtrl& list)
{
    std::vector<int> rows;
    for (long row = 0; row < list.GetItemCount(); ++row)
        if (list.GetItemState(row, wxLIST_STATE_SELECTED) != 0)
            rows.push_back(static_cast<int>(row));
    return rows;
}

void sendKey(wxWindow& window, int keyCode, bool ctrl)
{
    wxKeyEvent key(wxEVT_CHAR_HOOK);
    key.m_keyCode = keyCode;
    key.m_controlDown = ctrl;
    key.SetEventObject(&window);
    window.GetEventHandler()->ProcessEvent(key);
}

TEST_F(ShellTest, TheListTakesWhatTheWindowGainsAndShowsEveryColumnWhole)
{
    CMainDialog& main = startEditor();
    CFaceListCtrl& list = main.faceList();
    int columns = 0;
    std::vector<int> widths;
    for (int column = 0; column < list.GetColumnCount(); ++column) {
        widths.push_back(list.GetColumnWidth(column));
        columns += widths.back();
    }
    // The FX column ends inside the list at the starting size.
    EXPECT_LE(columns, list.GetClientSize().x);

    const wxSize listBefore = list.GetSize();
    const wxSize before = main.GetSize();
    main.SetSize(before.x + 120, before.y + 200);
    pumpEvents();
    EXPECT_EQ(list.GetSize(), wxSize(listBefore.x + 120, listBefore.y + 200));
    for (int column = 0; column < list.GetColumnCount(); ++column)
        EXPECT_EQ(list.GetColumnWidth(column), widths[static_cast<std::size_t>(column)]) << column;
    // Never smaller than the template.
    main.SetSize(100, 100);
    pumpEvents();
    EXPECT_EQ(main.GetSize(), before);
}

TEST_F(ShellTest, AnEditAndItsUndoKeepTheListsPlaceAndSelection)
{
    CMainDialog& main = startEditor();
    openModel(writeModelPair(testFolder("kept_place"), "many", std::vector<FaceSpec>(300, FaceSpec{0, 1, 2, 0, 0}), 3));
    CFaceListCtrl& list = main.faceList();
    main.SelectFace(250);
    main.SelectFace(260);
    main.EnsureFaceVisible(260);
    pumpEvents();
    const long top = list.GetTopItem();
    ASSERT_GT(top, 100);

    main.ApplyFaceEdit({1, 0, 0, 0, 0, 3}, main.selectedFaces());
    pumpEvents();
    EXPECT_EQ(list.GetTopItem(), top);
    EXPECT_EQ(listRowsSelected(list), (std::vector<int>{250, 260}));
    EXPECT_EQ(list.GetItemText(250, 4), "3");

    main.OnEditUndo();
    pumpEvents();
    EXPECT_EQ(list.GetTopItem(), top);
    EXPECT_EQ(main.selectedFaces(), (std::vector<int>{250, 260}));
    EXPECT_EQ(listRowsSelected(list), (std::vector<int>{250, 260}));
    EXPECT_EQ(list.GetItemText(250, 4), "0");
}

TEST_F(ShellTest, TheMainWindowsShortcutsWorkFromTheViewAndTheViewsFromTheList)
{
    CMainDialog& main = startEditor();
    openModel(writeThreeFaces(testFolder("shared_keys")));
    main.ApplyFaceEdit({8, 0, 0, 0, 0, -1}, {0});
    wxGLCanvas& canvas = *main.viewWindow().Canvas();

    sendKey(canvas, 'Z', true);
    pumpEvents();
    EXPECT_EQ(records.store.triangles[0].polyType(), 0) << "Ctrl+Z in the view undoes";
    sendKey(canvas, 'Y', true);
    pumpEvents();
    EXPECT_EQ(records.store.triangles[0].polyType(), 8) << "Ctrl+Y in the view redoes";
    sendKey(canvas, 'A', true);
    pumpEvents();
    EXPECT_EQ(main.selectedFaces(), (std::vector<int>{0, 1, 2})) << "Ctrl+A in the view selects all";

    // The unsaved edit asks first; No, then the Open dialog, cancelled.
    prompts.answers.push_back(wxNO);
    prompts.fileChoices.push_back(std::nullopt);
    const std::size_t dialogsBefore = prompts.fileDialogs.size();
    sendKey(canvas, 'O', true);
    pumpEvents();
    EXPECT_EQ(prompts.fileDialogs.size(), dialogsBefore + 1) << "Ctrl+O in the view shows the Open dialog";

    // The view's Reset View (Home) from the list would move the list: it stays the list's.
    records.viewState.rotY = 40.0f;
    sendKey(main.faceList(), WXK_HOME, false);
    pumpEvents();
    EXPECT_EQ(records.viewState.rotY, 40.0f);
}

TEST_F(ShellTest, TheStatusBarTellsFacesSelectionFrameAndScript)
{
    CMainDialog& main = startEditor();
    pumpEvents();
    EXPECT_EQ(main.statusBar().FieldText(kStatusFaces), "No model open");

    openModel(writeThreeFaces(testFolder("status")));
    main.SelectFace(1);
    main.SelectFace(2);
    pumpEvents();
    EXPECT_EQ(main.statusBar().FieldText(kStatusFaces), "3 faces");
    EXPECT_EQ(main.statusBar().FieldText(kStatusSelected), "2 selected");
    EXPECT_EQ(main.statusBar().FieldText(kStatusFrame), "frame 0 of 1");
    EXPECT_EQ(main.statusBar().FieldText(kStatusScript), "no package script found");
    EXPECT_EQ(main.statusBar().FieldText(kStatusSkins), "");
}

struct SelectCase {
    const char* name;
    int kind; // the radio box's choice
    int value;  // material number, or the choice's index
    bool add;
    std::vector<int> expected;
};

TEST_F(ShellTest, EachSelectToolSelectsWhatItNamesAndLeavesTheHistoryAlone)
{
    CMainDialog& main = startEditor();
    // 0 normal material 1; 1 translucent and flat, material 5; 2 masked and unlit, material 1.
    openModel(writeThreeFaces(testFolder("select_tools")));
    const SelectCase cases[] = {
        {"material 1", 0, 1, false, {0, 2}},
        {"material 5", 0, 5, false, {1}},
        {"style Translucent", 1, 2, false, {1}},
        {"flag Unlit", 2, 0, false, {2}},
        {"flag Flat, added", 2, 1, true, {1, 2}},
    };
    for (const SelectCase& c : cases) {
        SCOPED_TRACE(c.name);
        ModalDriver driver("Select Faces", [&](wxDialog& dialog) {
            auto& kind = controlOf<wxRadioBox>(dialog, IDC_SELECT_KIND);
            kind.SetSelection(c.kind);
            if (c.kind == 0)
                controlOf<wxSpinCtrl>(dialog, IDC_SELECT_MATERIAL).SetValue(c.value);
            else
                controlOf<wxChoice>(dialog, c.kind == 1 ? IDC_SELECT_STYLE : IDC_SELECT_FLAG).SetSelection(c.value);
            controlOf<wxCheckBox>(dialog, IDC_SELECT_ADD).SetValue(c.add);
            dialog.EndModal(wxID_OK);
        });
        main.OnEditSelectBy();
        pumpEvents();
        ASSERT_TRUE(driver.ran());
        EXPECT_EQ(main.selectedFaces(), c.expected);
        EXPECT_EQ(listRowsSelected(main.faceList()), c.expected);
    }

    main.SelectOnlyFace(2);
    main.OnEditSelectSameMaterial();
    pumpEvents();
    EXPECT_EQ(main.selectedFaces(), (std::vector<int>{0, 2}));
    main.OnEditInvertSelection();
    pumpEvents();
    EXPECT_EQ(main.selectedFaces(), std::vector<int>{1});
    EXPECT_EQ(listRowsSelected(main.faceList()), std::vector<int>{1});
    EXPECT_TRUE(records.highlights.contains(1));
    EXPECT_FALSE(records.highlights.contains(0));
    EXPECT_FALSE(main.editHistory().canUndo());
    EXPECT_FALSE(records.store.modified);
}

TEST_F(ShellTest, ClicksInTheListReachTheEditorsSelection)
{
    CMainDialog& main = startEditor();
    openModel(writeThreeFaces(testFolder("list_clicks")));
    CFaceListCtrl& list = main.faceList();
    // What a plain click does inside the list: every row cleared at once
    // (no event per row), then the clicked row selected.
    main.OnEditSelectAll();
    pumpEvents();
    list.SetItemState(-1, 0, wxLIST_STATE_SELECTED);
    list.SetItemState(1, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    main.OnClickFaceList();
    EXPECT_EQ(main.selectedFaces(), std::vector<int>{1});
    EXPECT_EQ(records.highlights.faces(), std::vector<std::int32_t>{1});

    // A Ctrl+click not yet read when a command comes: the command works on it.
    list.SetItemState(2, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    main.OnEditInvertSelection();
    pumpEvents();
    EXPECT_EQ(main.selectedFaces(), std::vector<int>{0});
    EXPECT_EQ(listRowsSelected(list), std::vector<int>{0});
}

TEST_F(ShellTest, TheFaceListHasTheFocusAtStartUp)
{
    CMainDialog& main = startEditor();
    pumpEvents();
    wxWindow* focus = wxWindow::FindFocus();
    ASSERT_NE(focus, nullptr);
    EXPECT_TRUE(focus == &main.faceList() || focus->GetParent() == &main.faceList());
}

// A window manager places an owned window as it maps it, wherever it was
// put before: the view's place is given again once it is shown.
TEST_F(ShellTest, TheViewGoesBackToItsPlaceAfterTheWindowManagerPlacedIt)
{
    settings.writeInt("Windows/View/X", 600);
    settings.writeInt("Windows/View/Y", 300);
    main_ = new CMainDialog(records, prompts, settings);
    main_->Show();
    CModelViewDialog& view = main_->viewWindow();
    view.Move(0, 0); // what a window manager does as the view is mapped
    pumpEvents();
    EXPECT_EQ(view.GetPosition(), wxPoint(600, 300));
}

} // namespace
