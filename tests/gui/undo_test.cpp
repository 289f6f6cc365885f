/*
 * Checks undo and redo through the editor's menu commands and its keys. The first test takes one
 * editor through a table of steps whose order matters, since each row expects the state left by
 * the rows above it, and ends by reading the saved file's bytes. The second sends simulated key
 * presses and waits for the records to follow.
 */
#include "shell_fixture.h"

#include "command_ids.h"
#include "face_attributes.h"

#include <wx/menu.h>
#include <wx/uiaction.h>

namespace {

enum class Do { EditFace0, EditFaces12, Undo, Redo, Save, Reopen };

struct Row {
    const char* name;
    Do action;
    bool modified;
    bool canUndo;
    bool canRedo;
    const char* styleOfFace0; // the list's Style column
    const char* styleOfFace1;
};

} // namespace

TEST_F(ShellTest, UndoAndRedoFollowEditsAndSavesWithTheModifiedMark)
{
    const std::string path = writeThreeFaces(testFolder("undo_table"));
    CMainDialog& main = startEditor();
    openModel(path);
    const wxString title = wxString::FromUTF8("Polyvane - " + path);
    // The save falls between the two edits, so the modified mark has to return on either side of
    // that point in the history and go out again when a redo comes back to it.
    const Row rows[] = {
        {"first edit", Do::EditFace0, true, true, false, "Weapon Triangle", "Translucent 2-Sided"},
        {"second edit", Do::EditFaces12, true, true, false, "Weapon Triangle", "2-Sided"},
        {"undo", Do::Undo, true, true, true, "Weapon Triangle", "Translucent 2-Sided"},
        {"save", Do::Save, false, true, true, "Weapon Triangle", "Translucent 2-Sided"},
        {"undo before the save", Do::Undo, true, false, true, "Normal", "Translucent 2-Sided"},
        {"redo back to the save", Do::Redo, false, true, true, "Weapon Triangle", "Translucent 2-Sided"},
        {"redo past it", Do::Redo, true, true, false, "Weapon Triangle", "2-Sided"},
        {"open again", Do::Reopen, false, false, false, "Weapon Triangle", "Translucent 2-Sided"},
    };
    wxMenuBar& menu = *main.GetMenuBar();
    EXPECT_FALSE(menu.IsEnabled(ID_EDIT_UNDO));
    EXPECT_FALSE(menu.IsEnabled(ID_EDIT_REDO));
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        switch (row.action) {
        case Do::EditFace0:
            // The first number is the style, 8 for a weapon triangle, and the last is the
            // material, found again as 4 in the saved bytes below.
            main.ApplyFaceEdit({8, 0, 0, 0, 0, 4}, {0});
            break;
        case Do::EditFaces12:
            // One call changes both faces and counts as a single step: one undo takes it back and
            // leaves the first edit still to be undone.
            main.ApplyFaceEdit({1, 0, 0, 0, 0, -1}, {1, 2});
            break;
        case Do::Undo:
            sendMenuCommand(main, ID_EDIT_UNDO);
            break;
        case Do::Redo:
            sendMenuCommand(main, ID_EDIT_REDO);
            break;
        case Do::Save:
            sendMenuCommand(main, ID_FILE_SAVE);
            break;
        case Do::Reopen:
            // The redo before this step left the records modified, so opening asks first. The
            // answer No drops the second edit, and face 1 shows its saved style again.
            prompts.answers.push_back(wxNO);
            openModel(path);
            break;
        }
        pumpEvents();
        EXPECT_EQ(records.store.modified, row.modified);
        EXPECT_EQ(main.GetTitle(), (row.modified ? "*" : "") + title);
        EXPECT_EQ(menu.IsEnabled(ID_EDIT_UNDO), row.canUndo);
        EXPECT_EQ(menu.IsEnabled(ID_EDIT_REDO), row.canRedo);
        EXPECT_EQ(main.faceList().GetItemText(0, 5), row.styleOfFace0);
        EXPECT_EQ(main.faceList().GetItemText(1, 5), row.styleOfFace1);
    }
    // The save wrote the state of its step: face 0 a weapon triangle, material 4.
    const std::vector<std::uint8_t> saved = fileBytes(path);
    // The face records start at byte 48 and take 16 bytes each, with the type at byte 6 and the
    // material at byte 14. Face 1's type is therefore at 48 + 16 + 6 = 70.
    EXPECT_EQ(saved[48 + 6], 8);
    EXPECT_EQ(saved[48 + 14], 4);
    EXPECT_EQ(saved[48 + 16 + 6], 2 | kFlagFlat);
}

TEST_F(ShellTest, UndoRedoAndSelectAllKeys)
{
#ifdef _WIN32
    GTEST_SKIP() << "under Wine on Xvfb the keys of the simulated keyboard do not reach the focused list";
#endif
    CMainDialog& main = startEditor();
    openModel(writeThreeFaces(testFolder("undo_keys")));
    main.ApplyFaceEdit({8, 0, 0, 0, 0, -1}, {0});
    main.faceList().SetFocus();
    pumpEvents();

    struct Key {
        const char* name;
        int key;
        int modifiers;
        int polyTypeOfFace0;
    };
    // Each expected type differs from the one before it, starting from the 8 just applied, so a
    // key press without effect can't pass.
    const Key keys[] = {
        {"Ctrl+Z undoes", 'Z', wxMOD_CONTROL, 0},
        {"Ctrl+Y redoes", 'Y', wxMOD_CONTROL, 8},
        {"Ctrl+Z again", 'Z', wxMOD_CONTROL, 0},
        {"Ctrl+Shift+Z redoes too", 'Z', wxMOD_CONTROL | wxMOD_SHIFT, 8},
    };
    wxUIActionSimulator input;
    for (const Key& key : keys) {
        SCOPED_TRACE(key.name);
        input.Char(key.key, key.modifiers);
        // Simulated keys come back as window system events some time later, so the result has to
        // be awaited before it is compared.
        waitForInput([&] { return records.store.triangles[0].polyType() == key.polyTypeOfFace0; });
        EXPECT_EQ(records.store.triangles[0].polyType(), key.polyTypeOfFace0);
    }
    if (records.store.triangles[0].polyType() != 8)
        return; // the keys did not arrive; the failures above say so

    input.Char('A', wxMOD_CONTROL);
    waitForInput([&] { return main.selectedRows() == std::vector<int>{0, 1, 2}; });
    EXPECT_EQ(main.selectedRows(), (std::vector<int>{0, 1, 2}));
    for (std::size_t face = 0; face < 3; ++face)
        EXPECT_TRUE(records.highlights.contains(face)) << face;
}
