#include "shell_fixture.h"

#include "command_ids.h"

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
