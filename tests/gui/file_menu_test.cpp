/*
 * Exercises opening and saving through the File menu handlers, drops, a recent entry and a
 * command-line path. The tests queue file choices and answers in the scripted prompts, call the
 * handler, and then compare the messages, the window title, the model in memory and the bytes on
 * disk. Two rules run through them: an open that is cancelled or fails leaves the current model
 * and its edits as they were, and Save As does not write over a file the open model uses.
 */
#include "shell_fixture.h"

#include "command_ids.h"
#include "model_view_dialog.h"
#include "recent_menu.h"

#include <wx/dnd.h>
#include <wx/filedlg.h>
#include <wx/menu.h>

#include <filesystem>

namespace {

// Calls the window's drop handler directly, without a real drag, so the window must have a
// wxFileDropTarget set. The result tells whether the drop held a model, not whether it was opened:
// a drop cancelled at the save question still gives true.
bool dropOn(wxWindow& window, const std::vector<std::string>& paths)
{
    wxArrayString names;
    for (const std::string& path : paths)
        names.Add(wxString::FromUTF8(path));
    const bool taken = static_cast<wxFileDropTarget*>(window.GetDropTarget())->OnDropFiles(10, 10, names);
    pumpEvents();
    return taken;
}

// The message goes on with a line break and the path that was refused, which the test appends.
const char* const kFileOfOpenModel =
    "Save As cannot write over a file of the open model (File > Save writes its data file)";

} // namespace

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
    // Changing the store directly does not go through the edit commands, so the modified flag is
    // set by hand.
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
    // The second edit was made after Save As, so an untouched original shows that both saves went
    // to the copy.
    EXPECT_EQ(fileBytes(original), originalBytes);
    const std::vector<std::uint8_t> saved = fileBytes(copy);
    ASSERT_EQ(saved.size(), originalBytes.size());
    EXPECT_EQ(saved[48 + 6], 8);
    // Face 1's record starts at 48 + 16 = 64, so its poly type is byte 70. Finding both values
    // shows that the copy has the edit from before Save As and the one after it.
    EXPECT_EQ(saved[48 + 16 + 6], 1);
    // The animation path does not follow the new data file: it still names the file the model was
    // opened with.
    EXPECT_EQ(records.store.animPath, folder + "/three_a.3d");
    EXPECT_TRUE(prompts.messages.empty());
}

TEST_F(ShellTest, AModelDroppedOnEitherWindowOpensAskingToSaveFirst)
{
    const std::string folder = testFolder("dropped");
    const std::string three = writeThreeFaces(folder);
    const std::string other = writeModelPair(folder, "other", {{0, 1, 2, 0, 0}}, 3);
    CMainDialog& main = startEditor();
    const auto drop = dropOn;

    EXPECT_FALSE(drop(main, {folder + "/notes.txt"})) << "no model in the drop";
    // The text file is passed over and the model after it is taken. Either file of a pair will do:
    // the title shows the name that was dropped, while dataPath names the data file beside it.
    EXPECT_TRUE(drop(main, {folder + "/notes.txt", folder + "/three_a.3d"}));
    EXPECT_EQ(main.GetTitle(), wxString::FromUTF8("Polyvane - " + folder + "/three_a.3d"));
    EXPECT_EQ(records.store.dataPath, three);

    // Sets face 0's poly type to 8 as a real edit, which can be undone and makes the next open ask
    // about saving.
    main.ApplyFaceEdit({8, 0, 0, 0, 0, -1}, {0});
    prompts.answers.push_back(wxCANCEL);
    EXPECT_TRUE(drop(main.viewWindow(), {other}));
    EXPECT_EQ(records.store.dataPath, three) << "Cancel keeps the model";
    prompts.answers.push_back(wxNO);
    EXPECT_TRUE(drop(main.viewWindow(), {other}));
    EXPECT_EQ(records.store.dataPath, other);
    EXPECT_FALSE(main.editHistory().canUndo()) << "a new model has nothing to undo";
    // The first drop found nothing unsaved and asked nothing. Cancel kept the edits, so the third
    // drop had to ask again: two questions in all.
    ASSERT_EQ(prompts.messages.size(), 2u);
    EXPECT_EQ(prompts.messages[0].text, "Do you want to save?");
}

// File > Open, a drop and a recent pair: a pair that cannot be opened is told
// after the question, and the model with its unsaved edits stays.
TEST_F(ShellTest, AnOpenThatFailsKeepsTheModelWhicheverWayItCame)
{
    const std::string folder = testFolder("failed_open");
    const std::string three = writeThreeFaces(folder);
    const std::string lone = writeModelPair(folder, "lone", {{0, 1, 2, 0, 0}}, 3);
    // With its animation file gone the pair cannot be opened, and the error names that missing
    // file, not the data file that was picked.
    std::filesystem::remove(folder + "/lone_a.3d");
    // A regular file that no one, root included, may open for writing.
    const std::string unwritable = "/sys/kernel/uevent_seqnum";
    const bool recentCase = std::filesystem::is_regular_file(unwritable);
    // Stored before startEditor(), so that the editor has the entry when OnFileRecent is called
    // below.
    if (recentCase)
        saveRecentFiles(settings, RecentFiles({{unwritable, folder + "/three_a.3d", {}, {}}}));
    CMainDialog& main = startEditor();
    openModel(three);
    main.ApplyFaceEdit({8, 0, 0, 0, 0, -1}, {0});
    const wxString title = main.GetTitle();
    ASSERT_EQ(title, wxString::FromUTF8("*Polyvane - " + three));

    // Expects exactly two messages, the question and then the error, and clears them at the end so
    // that the next route counts from zero again. The title, the edited face and the undo history
    // must all be as they were before the attempt.
    auto expectKept = [&](const std::string& named) {
        ASSERT_TRUE(editorAlive());
        ASSERT_EQ(prompts.messages.size(), 2u);
        EXPECT_EQ(prompts.messages[0].text, "Do you want to save?");
        EXPECT_EQ(prompts.messages[1].caption, "Polyvane Error");
        EXPECT_EQ(prompts.messages[1].text, wxString::FromUTF8("Could not open the file\n" + named));
        EXPECT_EQ(main.GetTitle(), title);
        EXPECT_EQ(records.store.dataPath, three);
        EXPECT_EQ(main.faceList().GetItemCount(), 3);
        EXPECT_EQ(records.store.triangles[0].polyType(), 8);
        EXPECT_TRUE(main.editHistory().canUndo()) << "the edits are kept, and may be undone";
        EXPECT_TRUE(main.GetMenuBar()->IsEnabled(ID_FILE_SAVE));
        prompts.messages.clear();
    };
    {
        SCOPED_TRACE("File > Open");
        // No gives the edits up for the new model, but they may be dropped only once that model
        // has loaded; here it does not, so they must still be there.
        prompts.answers.push_back(wxNO);
        openModel(lone);
        expectKept(folder + "/lone_a.3d");
    }
    {
        SCOPED_TRACE("a drop");
        prompts.answers.push_back(wxNO);
        EXPECT_TRUE(dropOn(main.viewWindow(), {lone}));
        expectKept(folder + "/lone_a.3d");
    }
    if (recentCase) {
        SCOPED_TRACE("a recent pair");
        prompts.answers.push_back(wxNO);
        main.OnFileRecent(1);
        pumpEvents();
        expectKept(unwritable);
    }
}

TEST_F(ShellTest, SaveAsRefusesAFileOfTheOpenModel)
{
    const std::string folder = testFolder("save_as_own_file");
    const std::string three = writeThreeFaces(folder);
    const std::string anim = folder + "/three_a.3d";
    const std::vector<std::uint8_t> animBytes = fileBytes(anim);
    const std::vector<std::uint8_t> dataBytes = fileBytes(three);
    CMainDialog& main = startEditor();
    openModel(three);
    main.ApplyFaceEdit({8, 0, 0, 0, 0, -1}, {0});

    // As picked, and typed without its extension, which the editor adds and asks about.
    prompts.fileChoices.push_back(wxString::FromUTF8(anim));
    main.OnFileSaveAs();
    prompts.fileChoices.push_back(wxString::FromUTF8(folder + "/three_a"));
    prompts.answers.push_back(wxYES);
    main.OnFileSaveAs();

    // The first attempt shows only the refusal. The second shows the question about the existing
    // file and then the refusal, so message 1 is that question and message 2 repeats message 0.
    // Yes to overwriting does not lift the rule.
    ASSERT_EQ(prompts.messages.size(), 3u);
    EXPECT_EQ(prompts.messages[0].text, wxString::FromUTF8(kFileOfOpenModel + ("\n" + anim)));
    EXPECT_EQ(prompts.messages[0].caption, "Polyvane Error");
    EXPECT_EQ(prompts.messages[2].text, prompts.messages[0].text);
    EXPECT_EQ(fileBytes(anim), animBytes);
    EXPECT_EQ(fileBytes(three), dataBytes);
    EXPECT_EQ(main.GetTitle(), wxString::FromUTF8("*Polyvane - " + three)) << "nothing written, still unsaved";
    EXPECT_EQ(records.store.dataPath, three);
}

#ifndef _WIN32
// A Linux file name need not be UTF-8: the editor opens it by its bytes, as
// the command-line tool does, and shows the stray byte as U+FFFD.
TEST_F(ShellTest, AModelPathThatIsNotUtf8OpensAndIsShownWithAReplacementCharacter)
{
    const std::string folder = testFolder("latin1_name");
    const std::string written = writeThreeFaces(folder);
    // A hex escape takes in as many hex digits as follow it. The underscore ends it here; a letter
    // from a to f in its place would become part of the escape.
    const std::string data = folder + "/caf\xE9_d.3d";
    std::filesystem::rename(written, data);
    // Both files are renamed, since the editor looks for the animation file under the same stem.
    std::filesystem::rename(folder + "/three_a.3d", folder + "/caf\xE9_a.3d");
    CMainDialog& main = startEditor();
    // The path goes in as raw bytes. wxString::FromUTF8, used for the dialog choices in the other
    // tests, gives an empty string for bytes that are not valid UTF-8.
    main.OpenCommandLineFile(data);
    pumpEvents();

    EXPECT_TRUE(prompts.messages.empty());
    EXPECT_EQ(records.store.dataPath, data);
    EXPECT_EQ(main.faceList().GetItemCount(), 3);
    EXPECT_EQ(main.GetTitle(), wxString::FromUTF8("Polyvane - " + folder + "/caf\xEF\xBF\xBD_d.3d"));
    EXPECT_TRUE(loadRecentFiles(settings).entries().empty()) << "the settings hold text: the path is not remembered";

    main.ApplyFaceEdit({8, 0, 0, 0, 0, -1}, {0});
    // Saving must use the path's own bytes, not the title's text: with U+FFFD in the name it would
    // reach a different file, and byte 54 of this one would not become 8.
    main.OnFileSave();
    EXPECT_FALSE(records.store.modified);
    EXPECT_EQ(fileBytes(data)[48 + 6], 8);
}
#endif
