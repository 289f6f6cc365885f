/*
 * Drives the animation handlers of the model view and checks which frame is shown after each
 * choice. Tests fill the store, have the view take it up as a new model, then step, play or pick a
 * sequence or mesh. The results are read back from store.currentFrame, the window title and
 * frameVertices, whose first value is the first x of the shown face. A change to the store's
 * package or header needs a show call before the menus and title follow it.
 */
#include "view_fixture.h"

#include <wx/app.h>

#include "package_choice.h"
#include "view_ids.h"

#include <wx/menu.h>

namespace {

using SequenceTest = ViewFixture;

// 36 frames; frame f shows its face moved f along x. Run is cut short by the
// model's end and Late starts past it.
void showSequencedModel(ModelStore& store, CModelViewDialog& view)
{
    std::vector<FrameShapes> frames;
    for (int f = 0; f < 36; ++f)
        frames.push_back({Triangle{Vec3f{float(f), 0, 0}, Vec3f{float(f), 8, 0}, Vec3f{float(f), 0, 8}}});
    fillModel(store, frames);
    // Each entry is name, first frame and count. With 36 frames, Walk covers 10 to 17, Run&Jump
    // asks for 30 to 39 but gets 30 to 35, and Late has no frame at all; Pose and Empty give the
    // counts of one and zero.
    store.package.sequences = {{"Walk", 10, 8}, {"Run&Jump", 30, 10}, {"Late", 40, 5}, {"Pose", 3, 1}, {"Empty", 3, 0}};
    view.ShowNewModel();
}

wxMenu* sequenceMenu(CModelViewDialog& view)
{
    return view.GetMenuBar()->FindItem(ID_ANIM_SEQUENCE)->GetSubMenu();
}

TEST_F(SequenceTest, MenuListsAllFramesAndTheScriptsSequences)
{
    showSequencedModel(store, *view);
    wxMenu* menu = sequenceMenu(*view);
    // The doubled & is how wxWidgets spells a literal one in a menu label; a single & would mark
    // the next letter as the access key.
    const char* labels[] = {"All frames",          "Walk (frames 10-17)", "Run&&Jump (frames 30-39)",
                            "Late (frames 40-44)", "Pose (frame 3)",      "Empty (no frames)"};
    ASSERT_EQ(menu->GetMenuItemCount(), std::size(labels));
    for (std::size_t i = 0; i < std::size(labels); ++i) {
        const wxMenuItem* item = menu->FindItemByPosition(i);
        EXPECT_EQ(item->GetItemLabel(), labels[i]);
        EXPECT_TRUE(item->IsRadio()) << labels[i];
        EXPECT_EQ(item->IsEnabled(), i != 3 && i != 5) << labels[i];
    }
    EXPECT_TRUE(menu->FindItemByPosition(0)->IsChecked());
    EXPECT_EQ(view->GetTitle(), "View of Model - frame 0 of 36");
}

TEST_F(SequenceTest, ChoosingASequenceKeepsStepsAndPlayInsideIt)
{
    showSequencedModel(store, *view);
    // The first sequence id belongs to Walk, which sits at position 1 because All frames takes
    // position 0.
    wxCommandEvent choose(wxEVT_MENU, ID_ANIM_SEQUENCE_FIRST);
    view->ProcessWindowEvent(choose);
    ASSERT_NE(view->ChosenSequence(), nullptr);
    EXPECT_EQ(store.currentFrame, 10);
    EXPECT_FLOAT_EQ(frameVertices[0], 10.0f);
    EXPECT_TRUE(sequenceMenu(*view)->FindItemByPosition(1)->IsChecked());
    EXPECT_EQ(view->GetTitle(), "View of Model - Walk 1/8 (frame 10 of 36)");

    // Back from the first frame wraps to the last, 10 to 17; the two forward steps then go 17, 10,
    // 11.
    view->OnAnimBack();
    EXPECT_EQ(store.currentFrame, 17);
    EXPECT_EQ(view->GetTitle(), "View of Model - Walk 8/8 (frame 17 of 36)");
    view->OnAnimForward();
    view->OnAnimForward();
    EXPECT_EQ(view->GetTitle(), "View of Model - Walk 2/8 (frame 11 of 36)");

    // Played well past eight frames, it never leaves the sequence.
    view->OnAnimPlay();
    // Play starts from frame 11, so tick 0 gives 12 and tick 6 wraps to 10. The last tick leaves
    // 17, which makes the 10 after OnAnimStop a real return to the start.
    for (int i = 0; i < 30; ++i) {
        ASSERT_TRUE(ticks->Fire());
        ASSERT_EQ(store.currentFrame, 10 + (i + 2) % 8) << "tick " << i;
        wxTheApp->ProcessIdle(); // the frame's picture, before the next tick
    }
    view->OnAnimStop();
    EXPECT_EQ(store.currentFrame, 10);

    // Run is cut to the frames the model has: 30 ... 35.
    view->OnAnimSequence(1);
    view->OnAnimBack();
    EXPECT_EQ(view->GetTitle(), "View of Model - Run&Jump 6/6 (frame 35 of 36)");
}

// An animation file that stops before its header's last frame: the steps
// stay in the frames read, and the title tells both counts.
TEST_F(SequenceTest, AShortAnimationFileStepsOnlyThroughTheFramesRead)
{
    showSequencedModel(store, *view);
    // The header now claims 40 frames while the store still holds 36, so stepping by the header's
    // count would ask for frames 36 to 39.
    writeU16LE(&store.animHeader.bytes[0], 40);
    showNewModelKeepingCamera();
    EXPECT_EQ(view->GetTitle(), "View of Model - frame 0 of 36 read (header: 40)");
    view->OnAnimBack();
    EXPECT_EQ(store.currentFrame, 35);
    ASSERT_FALSE(frameVertices.empty());
    EXPECT_FLOAT_EQ(frameVertices[0], 35.0f);
    view->OnAnimForward();
    EXPECT_EQ(store.currentFrame, 0);

    for (int i = 0; i < 40; ++i) { // the step a playback tick takes
        view->OnAnimForward();
        ASSERT_EQ(store.currentFrame, (i + 1) % 36);
        ASSERT_FALSE(frameVertices.empty());
    }
}

TEST_F(SequenceTest, AnotherModelStartsWithAllFrames)
{
    showSequencedModel(store, *view);
    // Walk is chosen first so that a choice carried over to the next model would show: Back from 0
    // would then not reach 35.
    view->OnAnimSequence(0);
    store.package.sequences.clear();
    store.currentFrame = 0;
    showNewModelKeepingCamera();
    EXPECT_EQ(view->ChosenSequence(), nullptr);
    EXPECT_EQ(sequenceMenu(*view)->GetMenuItemCount(), 1u);
    EXPECT_TRUE(sequenceMenu(*view)->FindItemByPosition(0)->IsChecked());
    view->OnAnimBack();
    EXPECT_EQ(store.currentFrame, 35);
    EXPECT_EQ(view->GetTitle(), "View of Model - frame 35 of 36");

    store.modelOpen = false;
    showNewModelKeepingCamera();
    EXPECT_EQ(view->GetTitle(), "View of Model");
}

wxMenu* meshMenu(CModelViewDialog& view)
{
    return view.GetMenuBar()->FindItem(ID_ANIM_MESH)->GetSubMenu();
}

// A right arm and the left arm the game makes of it with UNMIRROR=1.
TEST_F(SequenceTest, TheMeshMenuChoosesTheMeshAndAnUnmirroredOneIsDrawnMirrored)
{
    // Frame 0 has x values 2, 4, 6 and frame 1 has 3, 5, 7, so one vertex tells both the frame
    // and, by its sign, the mirroring.
    fillModel(store, {{Triangle{Vec3f{2, 0, 0}, Vec3f{4, 8, 0}, Vec3f{6, 0, 8}}},
                      {Triangle{Vec3f{3, 0, 0}, Vec3f{5, 8, 0}, Vec3f{7, 0, 8}}}});
    PackageInfo right;
    right.scriptPath = "Classes/Arm.uc";
    right.meshName = "RightArm";
    right.sequences = {{"Fire", 0, 2}};
    PackageInfo left = right;
    left.meshName = "LeftArm";
    left.unmirror = true;
    left.sequences = {{"Wave", 1, 1}, {"Rest", 0, 1}};
    attachPackage(store, {right, left});
    showNewModelKeepingCamera();
    ASSERT_EQ(meshMenu(*view)->GetMenuItemCount(), 2u);
    EXPECT_EQ(meshMenu(*view)->FindItemByPosition(0)->GetItemLabel(), "RightArm");
    EXPECT_EQ(meshMenu(*view)->FindItemByPosition(1)->GetItemLabel(), "LeftArm (unmirrored)");
    EXPECT_TRUE(meshMenu(*view)->FindItemByPosition(0)->IsChecked());
    EXPECT_EQ(sequenceMenu(*view)->GetMenuItemCount(), 2u);
    view->OnAnimForward();
    EXPECT_FLOAT_EQ(frameVertices[0], 3.0f);

    // The frame reached before, 1 of 2, survives the change of mesh, while the sequence menu is
    // rebuilt from LeftArm's two entries plus All frames.
    wxCommandEvent choose(wxEVT_MENU, ID_ANIM_MESH_FIRST + 1);
    view->ProcessWindowEvent(choose);
    EXPECT_EQ(store.package.meshName, "LeftArm");
    EXPECT_TRUE(meshMenu(*view)->FindItemByPosition(1)->IsChecked());
    EXPECT_EQ(sequenceMenu(*view)->GetMenuItemCount(), 3u);
    EXPECT_EQ(view->ChosenSequence(), nullptr);
    EXPECT_EQ(view->GetTitle(), "View of Model - frame 1 of 2 - LeftArm unmirrored");
    // X negated; the corners stay in their slots, the winding is told apart.
    EXPECT_FLOAT_EQ(frameVertices[0], -3.0f);
    EXPECT_FLOAT_EQ(frameVertices[3], -5.0f);
    EXPECT_FLOAT_EQ(frameVertices[4], 8.0f);
    view->OnAnimBack();
    EXPECT_FLOAT_EQ(frameVertices[6], -6.0f);

    // Outside a package there is nothing to choose.
    attachPackage(store, {});
    showNewModelKeepingCamera();
    EXPECT_EQ(meshMenu(*view)->GetMenuItemCount(), 0u);
    EXPECT_FALSE(view->GetMenuBar()->FindItem(ID_ANIM_MESH)->IsEnabled());
}

} // namespace
