// Model > Check: the Problems window lists the open model's findings, a
// chosen finding selects its faces in the list and the view, the status bar
// counts them, and the window follows the game chosen, edits and opens.

#include "command_ids.h"
#include "problems_window.h"
#include "shell_fixture.h"

#include <wx/choice.h>
#include <wx/listctrl.h>
#include <wx/menu.h>
#include <wx/statusbr.h>

namespace {

std::vector<std::string> shownCodes(CProblemsWindow& problems)
{
    std::vector<std::string> codes;
    wxListCtrl& list = problems.list();
    for (long row = 0; row < list.GetItemCount(); ++row)
        codes.push_back(list.GetItemText(row, 1).utf8_string());
    return codes;
}

long rowOf(CProblemsWindow& problems, const std::string& code)
{
    const std::vector<std::string> codes = shownCodes(problems);
    const auto found = std::find(codes.begin(), codes.end(), code);
    return found == codes.end() ? -1 : static_cast<long>(found - codes.begin());
}

} // namespace

class ProblemsTest : public ShellTest {
protected:
    // Faces 1 and 2 use texture 20, face 3 has style 5; vertex 4 is unused;
    // every vertex sits at the origin, so no face has area; the frame-size
    // field is 0.
    std::string writeFlawedModel()
    {
        return writeModelPair(testFolder("problems"), "flawed",
                              {{0, 1, 2, 0, 0}, {1, 2, 3, 0, 20}, {2, 3, 0, 0, 20}, {3, 0, 1, 5, 0}}, 5);
    }
};

TEST_F(ProblemsTest, ChoosingAFindingSelectsItsFacesAndTheStatusBarCounts)
{
    CMainDialog& main = startEditor();
    EXPECT_FALSE(main.GetMenuBar()->IsEnabled(ID_MODEL_CHECK)) << "no model is open";
    openModel(writeFlawedModel());
    ASSERT_TRUE(main.GetMenuBar()->IsEnabled(ID_MODEL_CHECK));
    sendMenuCommand(main, ID_MODEL_CHECK);
    pumpEvents();

    CProblemsWindow* problems = main.problemsWindow();
    ASSERT_NE(problems, nullptr);
    EXPECT_TRUE(problems->IsShown());
    EXPECT_EQ(shownCodes(*problems),
              (std::vector<std::string>{"style-without-meaning", "material-16-or-more", "zero-area-faces",
                                        "unused-vertices", "unusual-frame-size"}));
    EXPECT_EQ(problems->GetStatusBar()->GetStatusText(), "1 error, 2 warnings, 2 infos");
    EXPECT_EQ(problems->list().GetItemText(rowOf(*problems, "material-16-or-more"), 2), "faces 1-2");

    // A click on the row, as the list reports it.
    problems->list().SetItemState(rowOf(*problems, "material-16-or-more"), wxLIST_STATE_SELECTED,
                                  wxLIST_STATE_SELECTED);
    pumpEvents();
    EXPECT_EQ(main.selectedFaces(), (std::vector<int>{1, 2}));
    EXPECT_EQ(records.highlights.faces(), (std::vector<std::int32_t>{1, 2}));

    problems->ChooseFinding(rowOf(*problems, "style-without-meaning"));
    pumpEvents();
    EXPECT_EQ(main.selectedFaces(), std::vector<int>{3});
    EXPECT_EQ(records.highlights.faces(), std::vector<std::int32_t>{3});

    // A finding that names no face leaves the selection alone.
    problems->ChooseFinding(rowOf(*problems, "unused-vertices"));
    pumpEvents();
    EXPECT_EQ(main.selectedFaces(), std::vector<int>{3});
    EXPECT_EQ(problems->GetStatusBar()->GetStatusText(1),
              "unused-vertices: vertices that no face names; the game: they are animated and stored for nothing");
}

TEST_F(ProblemsTest, TheGameChosenEditsAndOpensRunTheChecksAgain)
{
    CMainDialog& main = startEditor();
    openModel(writeFlawedModel());
    main.OnModelCheck();
    pumpEvents();
    CProblemsWindow& problems = *main.problemsWindow();
    ASSERT_NE(rowOf(problems, "style-without-meaning"), -1);

    // Style 5 is Alpha Blend in Unreal 227.
    wxChoice& game = problems.gameChoice();
    game.SetSelection(game.FindString("Unreal 227"));
    wxCommandEvent chosen(wxEVT_CHOICE, game.GetId());
    game.ProcessWindowEvent(chosen);
    EXPECT_EQ(rowOf(problems, "style-without-meaning"), -1);
    EXPECT_EQ(problems.GetStatusBar()->GetStatusText(), "1 error, 1 warning, 2 infos");

    // The edit that fixes the texture numbers clears their finding.
    FaceEditState state;
    state.materialNumber = 1;
    main.ApplyFaceEdit(state, {1, 2});
    pumpEvents();
    EXPECT_EQ(rowOf(problems, "material-16-or-more"), -1);

    // Another model: its own findings, and none left of the first.
    prompts.answers.push_back(wxNO); // the edit is not saved
    openModel(writeThreeFaces(testFolder("problems_three")));
    EXPECT_EQ(shownCodes(problems), (std::vector<std::string>{"zero-area-faces", "unusual-frame-size"}));
    EXPECT_TRUE(problems.GetTitle().EndsWith("three_d.3d"));

    // Closed, it hides and comes back with the next Check.
    problems.Close();
    pumpEvents();
    EXPECT_FALSE(problems.IsShown());
    main.OnModelCheck();
    EXPECT_EQ(main.problemsWindow(), &problems);
    EXPECT_TRUE(problems.IsShown());
}
