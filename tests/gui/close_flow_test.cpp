#include "shell_fixture.h"

#include "command_ids.h"
#include "model_view_dialog.h"

#include <wx/filedlg.h>

#include <filesystem>

namespace {

enum class Via { Escape, FileExit, CloseBox, ViewCloseBox };

enum class SaveAs { NotAsked, Written, Cancelled, Fails };

struct CloseCase {
    const char* name;
    bool modified;
    Via via;
    int answer; // to "Do you want to save?"; 0: no question expected
    SaveAs saveAs;
    bool closes;
};

const CloseCase kCloseCases[] = {
    {"UnmodifiedEscape", false, Via::Escape, 0, SaveAs::NotAsked, true},
    {"UnmodifiedFileExit", false, Via::FileExit, 0, SaveAs::NotAsked, true},
    {"UnmodifiedViewCloseBox", false, Via::ViewCloseBox, 0, SaveAs::NotAsked, true},
    {"YesAndWritten", true, Via::FileExit, wxYES, SaveAs::Written, true},
    {"YesButSaveAsCancelled", true, Via::CloseBox, wxYES, SaveAs::Cancelled, false},
    {"YesButTheWriteFails", true, Via::Escape, wxYES, SaveAs::Fails, false},
    {"No", true, Via::Escape, wxNO, SaveAs::NotAsked, true},
    {"Cancel", true, Via::CloseBox, wxCANCEL, SaveAs::NotAsked, false},
    {"CancelFromTheView", true, Via::ViewCloseBox, wxCANCEL, SaveAs::NotAsked, false},
    {"NoFromTheView", true, Via::ViewCloseBox, wxNO, SaveAs::NotAsked, true},
};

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
    const std::string savePath = folder + "/saved";

    CMainDialog& main = startEditor();
    openModel(dataPath);
    records.store.modified = c.modified;
    if (c.modified)
        records.store.triangles[0].setPolyType(8);
    if (c.answer)
        prompts.answers.push_back(c.answer);
    if (c.saveAs == SaveAs::Written)
        prompts.fileChoices.push_back(wxString::FromUTF8(savePath));
    else if (c.saveAs == SaveAs::Cancelled)
        prompts.fileChoices.push_back(std::nullopt);
    else if (c.saveAs == SaveAs::Fails)
        prompts.fileChoices.push_back(wxString::FromUTF8(folder + "/no such folder/x_d.3d"));

    requestClose(main, c.via);
    pumpEvents();

    EXPECT_EQ(editorAlive(), !c.closes);
    EXPECT_EQ(prompts.answers.size(), 0u) << "the question was not asked";
    EXPECT_EQ(prompts.fileChoices.size(), 0u) << "Save As was not shown";
    if (c.answer) {
        const ShownMessage& question = prompts.messages.at(0);
        EXPECT_EQ(question.text, "Do you want to save?");
        EXPECT_EQ(question.caption, "Polyvane");
        EXPECT_EQ(question.style, wxYES_NO | wxCANCEL | wxICON_QUESTION);
    } else {
        EXPECT_TRUE(prompts.messages.empty());
    }
    if (c.saveAs != SaveAs::NotAsked) {
        const SeenFileDialog& dialog = prompts.fileDialogs.back();
        EXPECT_EQ(dialog.wildcard, kSaveAsFilter);
        EXPECT_TRUE(dialog.style & wxFD_SAVE);
        EXPECT_TRUE(dialog.style & wxFD_OVERWRITE_PROMPT);
    }
    if (c.saveAs == SaveAs::Written) {
        // No extension typed: ".3d" is added.
        const std::vector<std::uint8_t> saved = fileBytes(savePath + ".3d");
        ASSERT_EQ(saved.size(), original.size());
        EXPECT_EQ(saved[48 + 6], 8);
    }
    if (c.saveAs == SaveAs::Fails) {
        const ShownMessage& error = prompts.messages.at(1);
        EXPECT_EQ(error.caption, "Polyvane Error");
        EXPECT_EQ(error.style, wxOK | wxICON_EXCLAMATION);
    }
    // Only Save As ever writes; the opened file stays as it was.
    EXPECT_EQ(fileBytes(dataPath), original);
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
    EXPECT_TRUE(editorAlive());
}
