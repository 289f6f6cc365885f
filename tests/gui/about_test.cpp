#include "shell_fixture.h"

#include "about_dialog.h"
#include "command_ids.h"

#include <wx/bmpbuttn.h>

TEST_F(ShellTest, AboutBoxPictureOpensTheWebPageAndKeepsTheBoxOpen)
{
    CMainDialog& main = startEditor();
    bool stillOpen = false;
    ModalDriver driver("About Polyvane...", [&](wxDialog& dialog) {
        EXPECT_NE(dialog.FindWindow("IDC_VERSION_TEXT"), nullptr);
        EXPECT_EQ(dialog.FindWindow("IDC_VERSION_TEXT")->GetLabel(), "Polyvane 1.0");
        auto& picture = controlOf<wxBitmapButton>(dialog, IDC_WEB_BUTTON);
        EXPECT_EQ(picture.GetSize(), wxSize(380, 80));
        EXPECT_TRUE(picture.GetBitmapPressed().IsOk());
        EXPECT_TRUE(wxRect(dialog.GetClientSize()).Contains(picture.GetRect())) << "the picture is clipped";
        clickControl(picture);
        clickControl(picture);
        stillOpen = dialog.IsModal();
        dialog.EndModal(wxID_OK);
    });
    sendMenuCommand(main, ID_HELP_ABOUT);
    ASSERT_TRUE(driver.ran());
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(prompts.webPages, (std::vector<wxString>{gameWebPage, gameWebPage}));
    EXPECT_TRUE(editorAlive());
}
