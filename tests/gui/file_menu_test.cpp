#include "shell_fixture.h"

#include "command_ids.h"
#include "model_view_dialog.h"

#include <wx/dnd.h>
#include <wx/filedlg.h>
#include <wx/menu.h>

TEST_F(ShellTest, SaveAndSaveAsWaitForAModel)
{
    CMainDialog& main = startEditor();
    wxMenuBar& menu = *main.GetMenuBar();
    EXPECT_FALSE(menu.IsEnabled(ID_FILE_SAVE));
    EXPECT_FALSE(menu.IsEnabled(ID_FILE_SAVEAS));
    EXPECT_TRUE(menu.IsEnabled(ID_FILE_OPEN));

    openModel(writeThreeFaces(testFolder("save_items")));
    EXPECT_TRUE(menu.IsEnabled(ID_FILE_SAVE));
    EXPECT_TRUE(menu.IsEnabled(ID_FILE_SAVEAS));
}

TEST_F(ShellTest, SaveAfterSaveAsWritesTheNewFile)
{
    const std::string folder = testFolder("save_after_save_as");
    const std::string original = writeThreeFaces(folder);
    const std::vector<std::uint8_t> originalBytes = fileBytes(original);
    CMainDialog& main = startEditor();
    openModel(original);

    records.store.triangles[0].setPolyType(8);
    records.store.modified = true;
    // No extension typed: ".3d" is added.
    prompts.fileChoices.push_back(wxString::FromUTF8(folder + "/copy_d"));
    main.OnFileSaveAs();
    const std::string copy = folder + "/copy_d.3d";
    const SeenFileDialog& dialog = prompts.fileDialogs.back();
    EXPECT_EQ(dialog.wildcard, kSaveAsFilter);
    EXPECT_TRUE(dialog.style & wxFD_SAVE);
    EXPECT_TRUE(dialog.style & wxFD_OVERWRITE_PROMPT);
    EXPECT_EQ(main.GetTitle(), wxString::FromUTF8("Polyvane - " + copy));

    records.store.triangles[1].setPolyType(1);
    records.store.modified = true;
    main.OnFileSave();
    EXPECT_FALSE(records.store.modified);
    EXPECT_EQ(fileBytes(original), originalBytes);
    const std::vector<std::uint8_t> saved = fileBytes(copy);
    ASSERT_EQ(saved.size(), originalBytes.size());
    EXPECT_EQ(saved[48 + 6], 8);
    EXPECT_EQ(saved[48 + 16 + 6], 1);
    EXPECT_EQ(records.store.animPath, folder + "/three_a.3d");
    EXPECT_TRUE(prompts.messages.empty());
}

TEST_F(ShellTest, AModelDroppedOnEitherWindowOpensAskingToSaveFirst)
{
    const std::string folder = testFolder("dropped");
    const std::string three = writeThreeFaces(folder);
    const std::string other = writeModelPair(folder, "other", {{0, 1, 2, 0, 0}}, 3);
    CMainDialog& main = startEditor();
    auto drop = [](wxWindow& window, const std::vector<std::string>& paths) {
        wxArrayString names;
        for (const std::string& path : paths)
            names.Add(wxString::FromUTF8(path));
        const bool taken = static_cast<wxFileDropTarget*>(window.GetDropTarget())->OnDropFiles(10, 10, names);
        pumpEvents();
        return taken;
    };

    EXPECT_FALSE(drop(main, {folder + "/notes.txt"})) << "no model in the drop";
    EXPECT_TRUE(drop(main, {folder + "/notes.txt", folder + "/three_a.3d"}));
    EXPECT_EQ(main.GetTitle(), wxString::FromUTF8("Polyvane - " + folder + "/three_a.3d"));
    EXPECT_EQ(records.store.dataPath, three);

    main.ApplyFaceEdit({8, 0, 0, 0, 0, -1}, {0});
    prompts.answers.push_back(wxCANCEL);
    EXPECT_TRUE(drop(main.viewWindow(), {other}));
    EXPECT_EQ(records.store.dataPath, three) << "Cancel keeps the model";
    prompts.answers.push_back(wxNO);
    EXPECT_TRUE(drop(main.viewWindow(), {other}));
    EXPECT_EQ(records.store.dataPath, other);
    EXPECT_FALSE(main.editHistory().canUndo()) << "a new model has nothing to undo";
    ASSERT_EQ(prompts.messages.size(), 2u);
    EXPECT_EQ(prompts.messages[0].text, "Do you want to save?");
}
