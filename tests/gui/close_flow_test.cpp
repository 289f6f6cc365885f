/*
 * Asks the editor to quit by each route in a table of cases, then checks whether it is gone, what
 * it asked and what the data file holds. A case opens a small model, may mark it modified, queues
 * the answer to the save question and only then requests the close, because the scripted prompts
 * take their answers from that queue. A second test requests a close while a modal dialog is
 * running and expects the editor to outlive it.
 */
#include "shell_fixture.h"

#include "command_ids.h"
#include "model_view_dialog.h"

#include <wx/filedlg.h>

#include <filesystem>

namespace {

// ViewCloseBox closes the view window, not the main one, yet the rows expect the whole editor to
// end or stay with it.
enum class Via { Escape, FileExit, CloseBox, ViewCloseBox };

// Yes saves the model back to its own file: done, or failing.
enum class Save { NotAsked, InPlace, Fails };

struct CloseCase {
    const char* name;
    bool modified;
    Via via;
    int answer; // to "Do you want to save?"; 0: no question expected
    Save save;
    bool closes;
};

// The name column becomes the test's suffix and part of its folder name, so it must be unique and
// hold only letters, digits or underscores, as GoogleTest demands.
const CloseCase kCloseCases[] = {
    {"UnmodifiedEscape", false, Via::Escape, 0, Save::NotAsked, true},
    {"UnmodifiedFileExit", false, Via::FileExit, 0, Save::NotAsked, true},
    {"UnmodifiedViewCloseBox", false, Via::ViewCloseBox, 0, Save::NotAsked, true},
    {"YesSavesInPlace", true, Via::FileExit, wxYES, Save::InPlace, true},
    {"YesFromTheCloseBox", true, Via::CloseBox, wxYES, Save::InPlace, true},
    {"YesButTheWriteFails", true, Via::Escape, wxYES, Save::Fails, false},
    {"No", true, Via::Escape, wxNO, Save::NotAsked, true},
    {"Cancel", true, Via::CloseBox, wxCANCEL, Save::NotAsked, false},
    {"CancelFromTheView", true, Via::ViewCloseBox, wxCANCEL, Save::NotAsked, false},
    {"NoFromTheView", true, Via::ViewCloseBox, wxNO, Save::NotAsked, true},
};

// WithParamInterface adds GetParam() without bringing in a second testing::Test base beside the
// fixture's own.
class CloseFlowTest : public ShellTest, public testing::WithParamInterface<CloseCase> {};

void requestClose(CMainDialog& main, Via via)
{
    switch (via) {
    case Via::Escape:
        sendCharHook(main.faceList(), WXK_ESCAPE);
        break;
    case Via::FileExit:
        sendMenuCommand(main, ID_FILE_EXIT);
        break;
    case Via::CloseBox:
        main.Close();
        break;
    case Via::ViewCloseBox:
        main.viewWindow().Close();
        break;
    }
}

// Names the row in failure messages instead of dumping its bytes.
void PrintTo(const CloseCase& c, std::ostream* os)
{
    *os << c.name;
}

} // namespace

TEST_P(CloseFlowTest, EveryWayOfQuittingRunsTheOneCloseFlow)
{
    const CloseCase& c = GetParam();
    const std::string folder = testFolder(std::string("close_") + c.name);
    const std::string dataPath = writeThreeFaces(folder);
    const std::vector<std::uint8_t> original = fileBytes(dataPath);
    CMainDialog& main = startEditor();
    openModel(dataPath);
    records.store.modified = c.modified;
    if (c.modified)
        records.store.triangles[0].setPolyType(8);
    if (c.answer)
        prompts.answers.push_back(c.answer);
    // Only the store's path changes; the local dataPath still names the original file, which is
    // compared below.
    if (c.save == Save::Fails)
        records.store.dataPath = folder + "/no such folder/x_d.3d"; // its file can no longer be written

    requestClose(main, c.via);
    // wxWidgets deletes a closed top-level window from the event loop, not inside Close(), so the
    // events must run before editorAlive() is asked.
    pumpEvents();

    EXPECT_EQ(editorAlive(), !c.closes);
    EXPECT_EQ(prompts.answers.size(), 0u) << "the question was not asked";
    EXPECT_TRUE(prompts.fileDialogs.size() == 1) << "only Open's dialog: Yes never asks for a name";
    if (c.answer) {
        const ShownMessage& question = prompts.messages.at(0);
        EXPECT_EQ(question.text, "Do you want to save?");
        EXPECT_EQ(question.caption, "Polyvane");
        EXPECT_EQ(question.style, wxYES_NO | wxCANCEL | wxICON_QUESTION);
    } else {
        EXPECT_TRUE(prompts.messages.empty());
    }
    const std::vector<std::uint8_t> after = fileBytes(dataPath);
    if (c.save == Save::InPlace) {
        ASSERT_EQ(after.size(), original.size());
        // Face records start at byte 48 and take 16 bytes each, with the poly type in byte 6, so
        // face 0 has it at byte 54.
        EXPECT_EQ(after[48 + 6], 8);
    } else {
        EXPECT_EQ(after, original);
    }
    if (c.save == Save::Fails) {
        const ShownMessage& error = prompts.messages.at(1);
        EXPECT_EQ(error.caption, "Polyvane Error");
        EXPECT_EQ(error.style, wxOK | wxICON_EXCLAMATION);
    }
    // When the editor has closed, main refers to a destroyed window, so it may be used only in the
    // cases that stay open.
    if (!c.closes) {
        EXPECT_TRUE(records.store.modified);
        EXPECT_TRUE(main.viewWindow().IsShown());
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, CloseFlowTest, testing::ValuesIn(kCloseCases),
                         [](const testing::TestParamInfo<CloseCase>& info) { return std::string(info.param.name); });

TEST_F(ShellTest, ACloseRequestDuringAModalDialogIsRefused)
{
    CMainDialog& main = startEditor();
    openModel(writeThreeFaces(testFolder("close_during_modal")));
    main.SelectFace(0);
    bool aliveInside = false;
    // The callback runs inside OnEditFaces, which returns only once EndModal is called, so what it
    // sees is kept in aliveInside for later.
    ModalDriver driver("F/X", [&](wxDialog& dialog) {
        main.viewWindow().Close();
        pumpEvents();
        aliveInside = editorAlive() && !prompts.messages.size();
        dialog.EndModal(wxID_CANCEL);
    });
    main.OnEditFaces();
    pumpEvents();
    ASSERT_TRUE(driver.ran());
    EXPECT_TRUE(aliveInside);
    // Checked again after the dialog has gone and the events have run: the close was dropped, not
    // put off.
    EXPECT_TRUE(editorAlive());
}
