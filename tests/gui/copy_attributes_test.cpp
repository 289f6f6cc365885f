/*
 * Copies face attributes from a reference model onto a damaged copy of it and compares the 16-byte
 * face records with the expected bytes, before and after Undo. The dialog object is created but
 * not run modally: the test reads its matching, switches the mirror on and off, and hands its plan
 * to the main window. A second test names a reference that does not exist and expects an error
 * message and no undo step.
 */
#include "shell_fixture.h"

#include "command_ids.h"
#include "copy_attributes_dialog.h"
#include "model_matching.h"

#include <wx/menu.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace {

const std::filesystem::path kSamples = POLYVANE_SAMPLES_DIR;

// The stream is a temporary, closed at the end of the statement, so the file can be opened as soon
// as this returns.
void writeBytes(const std::string& path, const std::vector<std::uint8_t>& bytes)
{
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

} // namespace

// Edit > Copy Attributes From...: the sample with its attributes zeroed and
// face 5 folded onto one edge gets everything back but face 5, as one step.
TEST_F(ShellTest, CopyAttributesFromMatchesByGeometryAndIsOneUndoableEdit)
{
    const std::string folder = testFolder("copy_attributes");
    const std::vector<std::uint8_t> original = fileBytes((kSamples / "weathervane_d.3d").string());
    std::vector<std::uint8_t> stripped = original;
    // Bytes 6 and 14 of a record hold the poly type and the material index; the corners stay,
    // since the matching needs them.
    for (std::size_t f = 0; f < 343; ++f) {
        stripped[48 + 16 * f + 6] = 0;
        stripped[48 + 16 * f + 14] = 0;
    }
    // Face 5 starts at byte 48 + 80 = 128, so bytes 132 and 133 take the values of 128 and 129.
    // Both bytes of the corner's vertex number are copied; two equal corners leave no triangle to
    // match.
    stripped[48 + 16 * 5 + 4] = stripped[48 + 16 * 5 + 0];
    stripped[48 + 16 * 5 + 5] = stripped[48 + 16 * 5 + 1];
    const std::string target = folder + "/stripped_d.3d";
    writeBytes(target, stripped);
    // The animation file takes the new stem as well, because the two files of a pair are found by
    // their shared name.
    std::filesystem::copy_file(kSamples / "weathervane_a.3d", folder + "/stripped_a.3d");

    CMainDialog& main = startEditor();
    openModel(target);
    CopySource reference;
    ASSERT_TRUE(openReferencePair(reference.model, main, (kSamples / "weathervane_a.3d").string()));

    CCopyAttributesDialog dialog(&main, records.store, reference, 0);
    // The model keeps a face on the reference's weapon triangle: nothing to add.
    EXPECT_FALSE(dialog.weaponOffered());
    EXPECT_TRUE(dialog.weaponText().empty());
    EXPECT_EQ(dialog.summaryText(), wxString::FromUTF8("342 of 343 faces matched, 1 unmatched \u2014 selected"));
    EXPECT_TRUE(dialog.mirrorText().StartsWith("Not mirrored; mirrored would match ")) << dialog.mirrorText();
    EXPECT_EQ(dialog.unmatchedRows(), std::vector<wxString>{"5: no reference face on its corners"});
    dialog.SetMirrored(true);
    EXPECT_TRUE(dialog.matching().mirrored);
    EXPECT_EQ(dialog.mirrorText(), "Mirrored, as asked");
    EXPECT_LT(dialog.matching().matching.counts.matched, 342u);
    // Switched back before plan() is taken: mirrored, fewer than 342 faces match.
    dialog.SetMirrored(false);
    EXPECT_FALSE(dialog.matching().mirrored);

    main.ApplyAttributeCopy(dialog.plan(), reference, dialog.addsWeapon());
    for (std::size_t f = 0; f < 343; ++f) {
        const auto* bytes = records.store.triangles[f].bytes.data();
        // Face 5 had no match and must keep its stripped bytes; the other faces must equal the
        // original in all 16 bytes, not only in the two that were zeroed.
        const auto* expected = (f == 5 ? stripped : original).data() + 48 + 16 * f;
        EXPECT_TRUE(std::equal(bytes, bytes + 16, expected)) << f;
    }
    const std::vector<int> selected = main.selectedFaces();
    EXPECT_EQ(selected.size(), 342u);
    EXPECT_EQ(std::count(selected.begin(), selected.end(), 5), 0);
    EXPECT_TRUE(main.GetTitle().StartsWith("*"));
    EXPECT_TRUE(main.GetMenuBar()->IsEnabled(ID_EDIT_COPY_ATTRIBUTES));

    // A single Undo has to bring back all 343 records and clear the title's star, which shows that
    // the copy was recorded as one edit.
    sendMenuCommand(main, ID_EDIT_UNDO);
    for (std::size_t f = 0; f < 343; ++f) {
        const auto* bytes = records.store.triangles[f].bytes.data();
        EXPECT_TRUE(std::equal(bytes, bytes + 16, stripped.data() + 48 + 16 * f)) << f;
    }
    EXPECT_FALSE(main.GetTitle().StartsWith("*"));
}

TEST_F(ShellTest, CopyAttributesFromAPairThatCannotBeOpenedTellsAndChangesNothing)
{
    const std::string folder = testFolder("copy_attributes_missing");
    const std::string three = writeThreeFaces(folder);
    CMainDialog& main = startEditor();
    openModel(three);
    const std::vector<MeshTriangle> before = records.store.triangles;
    main.CopyAttributesFrom(folder + "/gone_d.3d");
    ASSERT_FALSE(prompts.messages.empty());
    EXPECT_EQ(prompts.messages.back().caption, "Polyvane Error");
    EXPECT_EQ(records.store.triangles.size(), before.size());
    // An empty history shows that the failed copy left no edit behind, not even one without
    // effect.
    EXPECT_FALSE(main.editHistory().canUndo());
}
