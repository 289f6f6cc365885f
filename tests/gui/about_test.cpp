#include "shell_fixture.h"

#include "about_dialog.h"
#include "command_ids.h"

#include <wx/bmpbuttn.h>
#include <wx/uiaction.h>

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

TEST_F(ShellTest, AboutPictureTakesNoFocusAndAFailedBrowserIsToldInOurWords)
{
    CMainDialog& main = startEditor();
    prompts.browserStarts = false;
    bool pictureFocused = true;
    ModalDriver driver("About Polyvane...", [&](wxDialog& dialog) {
        auto& picture = controlOf<wxBitmapButton>(dialog, IDC_WEB_BUTTON);
        wxUIActionSimulator input;
        const wxRect place = picture.GetScreenRect();
        input.MouseMove(place.GetLeft() + place.GetWidth() / 2, place.GetTop() + place.GetHeight() / 2);
        settleInput();
        input.MouseClick();
        settleInput();
        pictureFocused = wxWindow::FindFocus() == &picture;
        dialog.EndModal(wxID_OK);
    });
    sendMenuCommand(main, ID_HELP_ABOUT);
    ASSERT_TRUE(driver.ran());
    EXPECT_FALSE(pictureFocused) << "a focused picture button draws a focus rectangle";
    ASSERT_EQ(prompts.webPages, std::vector<wxString>{gameWebPage}) << "the real click reached the button";
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].caption, "Polyvane");
    EXPECT_EQ(prompts.messages[0].text, wxString("No web browser could be started to show\n") + gameWebPage);
}
