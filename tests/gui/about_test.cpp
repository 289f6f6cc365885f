/*
 * Drives the About box and the Help menu of a running editor and checks the user guide page they
 * lead to. The fixture's prompts object records web pages and messages, so a test reads there what
 * the user would have seen. A modal dialog holds up the menu command that opens it, so a
 * ModalDriver is set up first and its function works the dialog from inside and ends it. The
 * guide's content is checked straight from the file, without an editor.
 */
#include "shell_fixture.h"

#include "pointer_input.h"

#include "about_dialog.h"
#include "command_ids.h"

#include <wx/bmpbuttn.h>
#include <wx/filename.h>
#include <wx/stdpaths.h>
#include <wx/uiaction.h>

#include <filesystem>
#include <fstream>
#include <iterator>

TEST_F(ShellTest, AboutBoxPictureOpensTheWebPageAndKeepsTheBoxOpen)
{
    CMainDialog& main = startEditor();
    // Set inside the driver's function and checked after the dialog has gone.
    bool stillOpen = false;
    ModalDriver driver("About Polyvane...", [&](wxDialog& dialog) {
        EXPECT_NE(dialog.FindWindow("IDC_VERSION_TEXT"), nullptr);
        EXPECT_EQ(dialog.FindWindow("IDC_VERSION_TEXT")->GetLabel(), "Polyvane 1.0");
        auto& picture = controlOf<wxBitmapButton>(dialog, IDC_WEB_BUTTON);
        EXPECT_EQ(picture.GetSize(), wxSize(380, 80));
        EXPECT_TRUE(picture.GetBitmapPressed().IsOk());
        EXPECT_TRUE(wxRect(dialog.GetClientSize()).Contains(picture.GetRect())) << "the picture is clipped";
        clickControl(picture);
        // The second click shows that the first did not close the box; two pages are expected
        // below.
        clickControl(picture);
        stillOpen = dialog.IsModal();
        // The box has to be ended here, or the menu command would not return.
        dialog.EndModal(wxID_OK);
    });
    sendMenuCommand(main, ID_HELP_ABOUT);
    // Without this check the test could go on although no dialog came up and none of the checks
    // inside had run.
    ASSERT_TRUE(driver.ran());
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(prompts.webPages, (std::vector<wxString>{gameWebPage, gameWebPage}));
    EXPECT_TRUE(editorAlive());
}

TEST_F(ShellTest, AboutPictureTakesNoFocusAndAFailedBrowserIsToldInOurWords)
{
    CMainDialog& main = startEditor();
    // Makes the browser start fail, so the message shown in its place can be checked.
    prompts.browserStarts = false;
    bool pictureFocused = true;
    ModalDriver driver("About Polyvane...", [&](wxDialog& dialog) {
        auto& picture = controlOf<wxBitmapButton>(dialog, IDC_WEB_BUTTON);
        const wxRect place = picture.GetScreenRect();
        const wxPoint centre(place.GetLeft() + place.GetWidth() / 2, place.GetTop() + place.GetHeight() / 2);
        ASSERT_TRUE(pointAt(picture, centre))
            << "the pointer reached the picture";
        wxUIActionSimulator().MouseClick();
        // A simulated click arrives through the event queue, so the page request is waited for
        // before the focus is read.
        waitForInput([&] { return !prompts.webPages.empty(); });
        pictureFocused = wxWindow::FindFocus() == &picture;
        dialog.EndModal(wxID_OK);
    });
    sendMenuCommand(main, ID_HELP_ABOUT);
    ASSERT_TRUE(driver.ran());
#ifndef _WIN32
    // A Windows button takes the focus when clicked, but Windows shows no
    // focus rectangle until the keyboard is used.
    EXPECT_FALSE(pictureFocused) << "a focused picture button draws a focus rectangle";
#endif
    ASSERT_EQ(prompts.webPages, std::vector<wxString>{gameWebPage}) << "the real click reached the button";
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].caption, "Polyvane");
    EXPECT_EQ(prompts.messages[0].text, wxString("No web browser could be started to show\n") + gameWebPage);
}

TEST(UserGuide, HoldsTheReadmesSectionsForUsersAndTheirPictures)
{
    std::ifstream file(POLYVANE_USER_GUIDE);
    ASSERT_TRUE(file) << POLYVANE_USER_GUIDE;
    const std::string page((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // The text is looked for between the end of a tag and </h2>, so a mention in a paragraph or in
    // the contents list does not count as the section.
    for (const char* section : {"How to edit faces", "The 3D view", "The sample model", "Command line", "Restoring attributes"})
        EXPECT_NE(page.find(std::string("\">") + section + "</h2>"), std::string::npos) << section;
    // These sections are for developers and have to stay out of the guide.
    for (const char* section : {"Quick start", "Benchmarks", "Building by hand", "Layout"})
        EXPECT_EQ(page.find(std::string("\">") + section + "</h2>"), std::string::npos) << section;
    const std::filesystem::path folder = std::filesystem::path(POLYVANE_USER_GUIDE).parent_path();
    std::size_t pictures = 0;
    for (std::size_t at = page.find("<img src=\""); at != std::string::npos; at = page.find("<img src=\"", at + 1)) {
        // 10 is the length of <img src=" and so the start of the name, which runs to the next
        // quote.
        const std::size_t start = at + 10;
        const std::string name = page.substr(start, page.find('"', start) - start);
        EXPECT_TRUE(std::filesystem::exists(folder / name)) << name;
        ++pictures;
    }
    // Guards the loop above: if the page wrote its pictures another way, the loop would find none
    // and check nothing.
    EXPECT_GT(pictures, 0u);
    // Every link within the page leads to a heading of it.
    std::size_t links = 0;
    for (std::size_t at = page.find("href=\"#"); at != std::string::npos; at = page.find("href=\"#", at + 1)) {
        // 7 skips href="# so that the id is left without its hash sign.
        const std::size_t start = at + 7;
        const std::string id = page.substr(start, page.find('"', start) - start);
        EXPECT_NE(page.find(" id=\"" + id + "\""), std::string::npos) << id;
        ++links;
    }
    EXPECT_GT(links, 0u);
}

TEST_F(ShellTest, HelpContentsOpensTheUserGuideBesideTheEditor)
{
    // Where the editor looks first: doc/ beside its executable, here the tests'.
    const std::filesystem::path besideUs =
        std::filesystem::path(wxStandardPaths::Get().GetExecutablePath().utf8_string()).parent_path() / "doc";
    std::filesystem::create_directories(besideUs);
    // An earlier run that stopped halfway may have left its copy, so an existing file is replaced.
    std::filesystem::copy_file(POLYVANE_USER_GUIDE, besideUs / "user-guide.html",
                               std::filesystem::copy_options::overwrite_existing);
    CMainDialog& main = startEditor();
    sendMenuCommand(main, ID_HELP_CONTENTS);
    ASSERT_EQ(prompts.webPages.size(), 1u);
    // Compared as file names, since a URL may escape characters of the path.
    EXPECT_EQ(wxFileName::URLToFileName(prompts.webPages[0]).GetFullPath(),
              wxString::FromUTF8((besideUs / "user-guide.html").u8string()));
    EXPECT_TRUE(prompts.messages.empty());

    // With the folder gone, the same command has to show a message and open no second page, so the
    // count of pages stays at 1.
    std::filesystem::remove_all(besideUs);
    sendMenuCommand(main, ID_HELP_CONTENTS);
    EXPECT_EQ(prompts.webPages.size(), 1u);
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_TRUE(prompts.messages[0].text.Contains("user guide"));
}
