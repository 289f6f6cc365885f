/*
 * Checks that undo and redo restore a model exactly and that the modified flag follows the saved
 * state. An edit is first applied to the triangles and then recorded with the attributes from
 * before it, and the history later writes into the ModelStore it is handed. One test walks a table
 * of actions over a single history; the others cover clearing, the limit on held changes, and a
 * step that also adds a face and vertices.
 */
#include "edit_history.h"
#include "face_attributes.h"

#include <gtest/gtest.h>

namespace {

std::vector<MeshTriangle> threeFaces()
{
    std::vector<MeshTriangle> triangles(3);
    for (std::size_t i = 0; i < triangles.size(); ++i) {
        triangles[i].bytes.fill(static_cast<std::uint8_t>(0x40 + i)); // bytes no edit touches
        triangles[i].setPolyType(0);
        // Each face gets a material of its own, so one restored to the wrong face shows in the
        // byte compare.
        triangles[i].setMaterialIndex(static_cast<std::uint8_t>(i));
    }
    return triangles;
}

// An edit as the F/X dialog makes it: a style and a material for the faces.
void edit(EditHistory& history, std::vector<MeshTriangle>& triangles, const std::vector<int>& faces, int style,
          int material)
{
    // Read before the edit is applied: record gets the triangles already changed, and the old
    // values can come only from here.
    const std::vector<FaceAttributes> before = attributesOf(triangles, faces);
    applyFaceAttributes({style, 0, 0, 0, 0, material}, triangles, faces);
    history.record(triangles, faces, before);
}

std::vector<int> styles(const std::vector<MeshTriangle>& triangles)
{
    std::vector<int> out;
    for (const MeshTriangle& triangle : triangles)
        out.push_back(triangle.polyType() & kStyleMask);
    return out;
}

} // namespace

TEST(EditHistory, ModifiedFollowsTheUndoPosition)
{
    enum class Do { EditFace0, EditFaces12, Undo, Redo, Save };
    struct Row {
        const char* name;
        Do action;
        // Edits and saves have nothing to report and count as true.
        bool took; // undo and redo: whether there was a step to take
        bool modified;
        std::vector<int> styles;
    };
    // Each row starts from the state the row above left, so the order matters. The save is made at
    // {1, 0, 0}, which is why undoing to the loaded {0, 0, 0} counts as modified afterwards. The
    // new edit then makes the history one step long again, as it was at the save, but {0, 2, 2} is
    // not what was saved, so the flag has to stay set.
    const Row rows[] = {
        {"nothing to undo at first", Do::Undo, false, false, {0, 0, 0}},
        {"first edit", Do::EditFace0, true, true, {1, 0, 0}},
        {"second edit, two faces", Do::EditFaces12, true, true, {1, 2, 2}},
        {"undo one", Do::Undo, true, true, {1, 0, 0}},
        {"undo to the loaded state", Do::Undo, true, false, {0, 0, 0}},
        {"nothing more to undo", Do::Undo, false, false, {0, 0, 0}},
        {"redo", Do::Redo, true, true, {1, 0, 0}},
        {"save there", Do::Save, true, false, {1, 0, 0}},
        {"redo past the save", Do::Redo, true, true, {1, 2, 2}},
        {"nothing more to redo", Do::Redo, false, true, {1, 2, 2}},
        {"undo back to the save", Do::Undo, true, false, {1, 0, 0}},
        {"undo before the save", Do::Undo, true, true, {0, 0, 0}},
        {"a new edit drops the redo branch", Do::EditFaces12, true, true, {0, 2, 2}},
        {"nothing to redo after a new edit", Do::Redo, false, true, {0, 2, 2}},
        {"the saved state is still one undo back", Do::Undo, true, true, {0, 0, 0}},
    };
    ModelStore store;
    // A reference, not a copy: edits go through it while undo and redo work on the store, and both
    // must reach the same faces.
    std::vector<MeshTriangle>& triangles = store.triangles;
    triangles = threeFaces();
    EditHistory history;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        bool took = true;
        switch (row.action) {
        case Do::EditFace0:
            edit(history, triangles, {0}, 1, 7);
            break;
        case Do::EditFaces12:
            edit(history, triangles, {1, 2}, 2, -1);
            break;
        case Do::Undo:
            took = history.undo(store);
            break;
        case Do::Redo:
            took = history.redo(store);
            break;
        case Do::Save:
            history.markSaved();
            break;
        }
        EXPECT_EQ(took, row.took);
        EXPECT_EQ(history.modified(), row.modified);
        EXPECT_EQ(styles(triangles), row.styles);
    }
    // Undone all the way: every byte as loaded, the material numbers included.
    for (std::size_t i = 0; i < triangles.size(); ++i)
        EXPECT_EQ(triangles[i].bytes, threeFaces()[i].bytes) << "face " << i;
}

TEST(EditHistory, OpeningAnotherModelClearsIt)
{
    ModelStore store;
    std::vector<MeshTriangle>& triangles = store.triangles;
    triangles = threeFaces();
    EditHistory history;
    edit(history, triangles, {0}, 1, 3);
    // Leaves a step to redo, so that clear has something to drop on that side.
    history.undo(store);
    history.clear();
    EXPECT_FALSE(history.canUndo());
    EXPECT_FALSE(history.canRedo());
    EXPECT_FALSE(history.modified());
}

TEST(EditHistory, TheOldestStepsGoPastTheLimitAndTheSavedStateWithThem)
{
    ModelStore store;
    std::vector<MeshTriangle>& triangles = store.triangles;
    // Many faces per step reach the limit after few steps.
    triangles.resize(60000);
    std::vector<int> all(triangles.size());
    for (std::size_t i = 0; i < all.size(); ++i)
        all[i] = static_cast<int>(i);
    EditHistory history;
    // A step over all faces counts as one change per face, so this is how many whole steps fit.
    const std::size_t stepsHeld = EditHistory::kMaxHeldChanges / all.size();
    // Neighbouring steps set different styles, so each one really changes the faces. The five
    // steps past the limit push out the oldest five, numbers 0 to 4.
    for (std::size_t step = 0; step < stepsHeld + 5; ++step)
        edit(history, triangles, all, static_cast<int>(step % 5), -1);

    std::size_t undone = 0;
    while (history.undo(store))
        ++undone;
    EXPECT_EQ(undone, stepsHeld);
    EXPECT_TRUE(history.modified()) << "the loaded state can no longer be reached";
    // Step 4, the last one forgotten, set style 4 % 5 = 4. Undoing all that is held stops there,
    // not at the style 0 the faces began with.
    EXPECT_EQ(triangles[0].polyType(), 4) << "back to the state after the last forgotten step";
}

// A step that changed attributes and added a face on new vertices: Undo
// takes back both, headers and frames included, Redo puts both again.
TEST(EditHistory, AStepThatAddedAFaceTakesItOffAgain)
{
    ModelStore store;
    store.triangles = threeFaces();
    // Three faces and two vertices; below, two frames of 8 bytes, which is two words each. The
    // growth has to keep these in step: four faces, five vertices and 20 bytes a frame.
    writeU16LE(&store.header.bytes[0], 3);
    writeU16LE(&store.header.bytes[2], 2);
    writeU16LE(&store.animHeader.bytes[0], 2);
    writeU16LE(&store.animHeader.bytes[2], 8);
    store.frames = {Frame{1, 2}, Frame{3, 4}};
    // Taken before anything changes, and holds just the members compared after each undo.
    const ModelStore before = [&] {
        ModelStore copy;
        copy.header = store.header;
        copy.animHeader = store.animHeader;
        copy.triangles = store.triangles;
        copy.frames = store.frames;
        return copy;
    }();

    ModelGrowth growth;
    growth.headerBefore = store.header;
    growth.headerAfter = store.header;
    writeU16LE(&growth.headerAfter.bytes[0], 4);
    writeU16LE(&growth.headerAfter.bytes[2], 5);
    growth.animHeaderBefore = store.animHeader;
    growth.animHeaderAfter = store.animHeader;
    writeU16LE(&growth.animHeaderAfter.bytes[2], 20);
    growth.faces = {MeshTriangle{}};
    // One entry for each frame, holding the words to append to it: frame 0 goes from {1, 2} to {1,
    // 2, 5, 6, 7}.
    growth.vertexWords = {Frame{5, 6, 7}, Frame{8, 9, 10}};

    EditHistory history;
    const std::vector<FaceAttributes> attributes = attributesOf(store.triangles, {1});
    applyFaceAttributes({2, 0, 0, 0, 0, 9}, store.triangles, {1});
    // Recording does not carry out the growth; as with attributes, the step is made first and then
    // handed over.
    applyGrowth(store, growth, true);
    history.record(store.triangles, {1}, attributes, growth);
    const std::vector<MeshTriangle> after = store.triangles;
    ASSERT_EQ(after.size(), 4u);

    // The second round undoes a state that redo built, so anything redo failed to put back would
    // show there.
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(history.undo(store));
        EXPECT_EQ(store.triangles.size(), 3u);
        for (std::size_t f = 0; f < 3; ++f)
            EXPECT_EQ(store.triangles[f].bytes, before.triangles[f].bytes) << f;
        EXPECT_EQ(store.header.bytes, before.header.bytes);
        EXPECT_EQ(store.animHeader.bytes, before.animHeader.bytes);
        EXPECT_EQ(store.frames, before.frames);
        // Nothing was saved in between, so the loaded state is the unmodified one.
        EXPECT_FALSE(history.modified());

        ASSERT_TRUE(history.redo(store));
        ASSERT_EQ(store.triangles.size(), 4u);
        for (std::size_t f = 0; f < 4; ++f)
            EXPECT_EQ(store.triangles[f].bytes, after[f].bytes) << f;
        EXPECT_EQ(store.header.bytes, growth.headerAfter.bytes);
        EXPECT_EQ(store.animHeader.bytes, growth.animHeaderAfter.bytes);
        EXPECT_EQ(store.frames, (std::vector<Frame>{Frame{1, 2, 5, 6, 7}, Frame{3, 4, 8, 9, 10}}));
        EXPECT_TRUE(store.framesEdited);
    }
}
