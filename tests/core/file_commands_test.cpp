/*
 * Runs the commands that open, save, save under a new name and release a model on real files in a
 * temporary folder, with a scripted interface in place of the dialogs. A test queues the answers
 * and paths a user would give, runs a command, then compares the calls recorded, the store and the
 * bytes on disk. The calls are compared in order, so asking too late or refreshing after a failure
 * shows. Most tests begin with a model that has unsaved edits.
 */
#include "face_attributes.h"
#include "model_files.h"
#include "test_support.h"

#include <gtest/gtest.h>

namespace {

using Calls = std::vector<std::string>;
using OptionalPath = std::optional<std::string>;

// Calls are recorded as text with their message, so these must match the messages word for word.
const char* const kOpenFailed = "showFileError: Could not open the file";
const char* const kFileOfOpenModel = "showFileError: Save As cannot write over a file of the open model (File > Save writes its data file)";

#ifdef _WIN32
// Decides whether ROBOT_A.3D names the open animation file or a new one.
constexpr bool kNamesMatchWithoutCase = true;
#else
constexpr bool kNamesMatchWithoutCase = false;
#endif

// The record left when the window's title is set to a path.
std::string title(const std::string& path)
{
    return "setTitle: Polyvane - " + path;
}

// robot (5 faces) is open, on frame 2 of 3, with unsaved edits; other (3
// faces) lies beside it.
class FileCommands : public testing::Test {
protected:
    void SetUp() override
    {
        // Its size differs from robot's, 3 faces against 5, so the face count tells which model is
        // held.
        other = writePair(dir.path(), "other", makePair(3, 2, 1, 5));
        reopenRobot();
    }

    // Brings back the starting state, for the loops whose cases save or replace the model. The
    // files are written anew because an earlier case may have changed them.
    void reopenRobot()
    {
        robot = writePair(dir.path(), "robot", robotBytes);
        // With edits still marked, the open would ask whether to save them, and no answer is
        // queued for that.
        store.modified = false;
        openScripted(store, ui, robot.data);
        // Empties the record, so a test sees nothing but its own calls.
        ui.takeCalls();
        // Set after the open, which starts at frame 0. A frame other than 0 shows whether a later
        // command kept the model.
        store.currentFrame = 2;
        store.modified = true;
    }

    void expectRobotStillOpen()
    {
        EXPECT_TRUE(store.modelOpen);
        EXPECT_EQ(store.dataPath, robot.data);
        EXPECT_EQ(store.triangles.size(), 5u);
        EXPECT_EQ(store.currentFrame, 2);
        EXPECT_TRUE(store.modified);
        // The file must still be held open, as a later save needs it.
        EXPECT_NE(store.dataFile, nullptr);
    }

    // Declared first and so destroyed last: the store, which holds files in this folder open, goes
    // before it.
    TempDir dir;
    PairBytes robotBytes = makePair(5, 4, 3);
    PairFiles robot;
    PairFiles other;
    ModelStore store;
    ScriptedUi ui;
};

TEST_F(FileCommands, OpenCancelledChangesNothing)
{
    // An empty path stands for a dialog closed without a choice. The path is asked for before the
    // question about unsaved edits, so that question never comes.
    ui.openPaths.push_back(std::nullopt);
    openPair(store, ui);
    EXPECT_EQ(ui.calls, Calls{"chooseOpenPath"});
    expectRobotStillOpen();
}

TEST_F(FileCommands, OpenWithUnsavedEditsAsksFirst)
{
    struct Case {
        const char* name;
        SaveAnswer answer;
        bool opens;
    };
    const Case cases[] = {
        {"Yes saves in place", SaveAnswer::Yes, true},
        {"No", SaveAnswer::No, true},
        {"Cancel", SaveAnswer::Cancel, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reopenRobot();
        // A real change to face 3. Without it the file would be the same saved or not, and the
        // comparison of bytes below could not tell Yes from No.
        applyFaceAttributes({2, 0, 0, 0, 0, -1}, store.triangles, {3});
        ui.answers.push_back(c.answer);
        openScripted(store, ui, other.data);

        Calls expected = {"chooseOpenPath", "askSaveChanges"};
        // The playback is stopped, the title set and the list refreshed just when the new model is
        // taken over, after the question.
        if (c.opens)
            expected.insert(expected.end(), {"stopPlayback", title(other.data), "refreshFaceList"});
        EXPECT_EQ(ui.takeCalls(), expected);

        const bool saved = c.answer == SaveAnswer::Yes;
        // The file must equal its first bytes exactly when the answer was not Yes.
        EXPECT_EQ(readBytes(robot.data) == robotBytes.data, !saved);
        if (c.opens) {
            EXPECT_EQ(store.dataPath, other.data);
            EXPECT_EQ(store.triangles.size(), 3u);
            EXPECT_EQ(store.currentFrame, 0);
            EXPECT_FALSE(store.modified);
        } else {
            expectRobotStillOpen();
        }
    }
}

// Whatever the answer to "Do you want to save?", a pair that cannot be opened
// is told and the model held stays, its edits and frame with it.
TEST_F(FileCommands, AnOpenThatFailsKeepsTheHeldModel)
{
    // Three ways to fail: a data file with no partner, a folder where the data file should be, and
    // a name with no files at all.
    const std::string lone = dir.file("lone_d.3d");
    writeBytes(lone, makePair(2, 3, 1).data);
    const std::string folder = dir.file("folder_d.3d");
    fs::create_directory(folder);
    writeBytes(dir.file("folder_a.3d"), makePair(2, 3, 1).anim);
    const std::string nothing = dir.file("nothing_d.3d");
    struct Case {
        const char* name;
        std::string picked;
        SaveAnswer answer;
        std::vector<std::string> errorPaths;
    };
    const Case cases[] = {
        {"missing partner, edits not saved", lone, SaveAnswer::No, {dir.file("lone_a.3d")}},
        {"missing partner, edits saved", lone, SaveAnswer::Yes, {dir.file("lone_a.3d")}},
        {"data file a folder", folder, SaveAnswer::No, {folder}},
        {"neither file there", nothing, SaveAnswer::No, {nothing, dir.file("nothing_a.3d")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reopenRobot();
        ui.errorPaths.clear();
        ui.answers.push_back(c.answer);
        openScripted(store, ui, c.picked);

        Calls expected = {"chooseOpenPath", "askSaveChanges"};
        // One error for each file that cannot be opened, so the pair with neither file is told
        // twice, data file first.
        expected.insert(expected.end(), c.errorPaths.size(), kOpenFailed);
        EXPECT_EQ(ui.takeCalls(), expected) << "no stop of the playback, no new title, no refresh";
        EXPECT_EQ(ui.errorPaths, c.errorPaths);
        EXPECT_TRUE(store.modelOpen);
        EXPECT_EQ(store.dataPath, robot.data);
        EXPECT_EQ(store.animPath, robot.anim);
        EXPECT_EQ(store.faceCount(), 5);
        EXPECT_EQ(store.triangles.size(), 5u);
        EXPECT_EQ(store.frames.size(), 3u);
        EXPECT_EQ(store.currentFrame, 2);
        // With Yes the save comes before the failed open and stands; with No the edits are still
        // unsaved.
        EXPECT_EQ(store.modified, c.answer == SaveAnswer::No) << "only a save clears it";
        EXPECT_TRUE(saveModel(store, ui)) << "the model held can still be saved";
        // No case edits a face, so even after saving the bytes are those robot started with.
        EXPECT_EQ(readBytes(robot.data), robotBytes.data);
    }
}

// A load that stops part-way leaves no count of the model it replaced: the
// view shows no frames of it, the counts only what the new files gave.
TEST_F(FileCommands, ALoadThatStopsShowsNothingOfTheModelBefore)
{
    // The header says 10 faces while the file ends after 4. Both files can be opened, so unlike
    // the failures above the old model is gone by the time the reading stops.
    PairBytes cut = makePair(4, 6, 2, 9);
    putU16(cut.data, 0, 10); // ten faces promised, four there
    const PairFiles files = writePair(dir.path(), "cut", cut);
    ui.answers.push_back(SaveAnswer::No);
    openScripted(store, ui, files.data);
    EXPECT_EQ(store.dataPath, files.data);
    // The faces held are those really read, 4 and not 10; the 6 vertices come from the header.
    EXPECT_EQ(store.heldFaceCount(), 4u);
    EXPECT_EQ(store.vertexCount(), 6);
    EXPECT_EQ(store.frameCount(), 0) << "the animation file was not read: not robot's 3 frames";
    EXPECT_TRUE(store.frames.empty());
}

// Save As writes a new file: neither file of the open pair, under whatever
// name, is replaced by the mesh data.
TEST_F(FileCommands, SaveAsRefusesEitherFileOfTheOpenPair)
{
    std::error_code ec;
    // Has to exist for the path through ".." to resolve.
    fs::create_directory(dir.path() / "sub");
    const std::string symbolic = dir.file("symbolic_a.3d");
    fs::create_symlink(robot.anim, symbolic, ec);
#ifdef _WIN32
    // Where the link could not be made, the case below uses the animation file itself.
    const bool haveSymbolic = !ec; // a privilege on Windows
#else
    ASSERT_FALSE(ec) << ec.message();
    const bool haveSymbolic = true;
#endif
    const std::string hard = dir.file("hard_a.3d");
    // A hard link leads to the same file without any likeness in the path, so comparing paths,
    // even resolved ones, would miss it.
    fs::create_hard_link(robot.anim, hard, ec);
    ASSERT_FALSE(ec) << ec.message();
    const std::string capitals = dir.file("ROBOT_A.3D");
    const std::string fresh = dir.file("fresh_d.3d");
    struct Case {
        const char* name;
        std::string target;
        bool refused;
    };
    const Case cases[] = {
        {"the animation file", robot.anim, true},
        {"the data file", robot.data, true},
        {"the animation file through ..", (dir.path() / "sub" / ".." / "robot_a.3d").string(), true},
        {"a symbolic link to the animation file", haveSymbolic ? symbolic : robot.anim, true},
        {"a hard link to the animation file", hard, true},
        {"the animation file in capitals", capitals, kNamesMatchWithoutCase},
        {"a new file", fresh, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // An accepted Save As moves the store to the new file and clears the edits, so both are
        // put back before each case.
        store.dataPath = robot.data;
        store.modified = true;
        ui.errorPaths.clear();
        ui.savePaths.push_back(c.target);
        const SaveAsResult result = saveModelAs(store, ui);
        // Holds for refused and accepted targets alike: neither file of the pair may change, not
        // even for a moment be emptied and left so.
        EXPECT_EQ(readBytes(robot.anim), robotBytes.anim);
        EXPECT_EQ(readBytes(robot.data), robotBytes.data);
        if (c.refused) {
            EXPECT_EQ(result, SaveAsFailed);
            EXPECT_EQ(ui.takeCalls(), (Calls{"chooseSavePath", kFileOfOpenModel}));
            EXPECT_EQ(ui.errorPaths, std::vector<std::string>{c.target});
            EXPECT_EQ(store.dataPath, robot.data);
            EXPECT_TRUE(store.modified);
        } else {
            EXPECT_EQ(result, SaveAsWritten);
            // Nothing was edited, so the new file equals the data file.
            EXPECT_EQ(readBytes(c.target), robotBytes.data);
            ui.takeCalls();
        }
    }

    // By its path even once gone: the pair's animation file would be mesh data.
    store.dataPath = robot.data;
    // With the file gone there is nothing on disk to compare the target with, and the refusal has
    // to rest on the path the store remembers.
    if (!fs::remove(robot.anim, ec))
        return; // Windows lets no one remove the file the model holds open
    ui.errorPaths.clear();
    ui.savePaths.push_back(robot.anim);
    EXPECT_EQ(saveModelAs(store, ui), SaveAsFailed);
    EXPECT_EQ(ui.errorPaths, std::vector<std::string>{robot.anim});
    // The refusal must come before the target is opened for writing, which would create it.
    EXPECT_FALSE(fs::exists(robot.anim));
}

TEST_F(FileCommands, ConfirmDropModel)
{
    struct Case {
        const char* name;
        bool modified;
        std::string dataPath;
        // No value means that no question is expected, so none is queued.
        std::optional<SaveAnswer> answer;
        OptionalPath savePath;
        bool mayDrop;
        bool modifiedAfter;
        Calls calls;
    };
    const std::string saved = dir.file("saved_d.3d");
    // Its folder does not exist, so saving there fails. The model may then not be dropped and
    // stays marked as edited.
    const std::string unreachable = dir.file("no such folder/saved_d.3d");
    // An empty dataPath: a model without a file of its own, which Save As names.
    const Case cases[] = {
        {"not modified", false, robot.data, std::nullopt, std::nullopt, true, false, {}},
        {"Yes, saved in place", true, robot.data, SaveAnswer::Yes, std::nullopt, true, false, {"askSaveChanges"}},
        {"Yes, in place failed", true, unreachable, SaveAnswer::Yes, std::nullopt, false, true,
         {"askSaveChanges", kOpenFailed}},
        {"Yes, no file, saved", true, "", SaveAnswer::Yes, saved, true, false,
         {"askSaveChanges", "chooseSavePath", title(saved)}},
        {"Yes, no file, cancelled", true, "", SaveAnswer::Yes, std::nullopt, false, true,
         {"askSaveChanges", "chooseSavePath"}},
        {"Yes, no file, the animation file chosen", true, "", SaveAnswer::Yes, robot.anim, false, true,
         {"askSaveChanges", "chooseSavePath", kFileOfOpenModel}},
        // The answer alone leaves the edits marked unsaved.
        {"No", true, robot.data, SaveAnswer::No, std::nullopt, true, true, {"askSaveChanges"}},
        {"Cancel", true, robot.data, SaveAnswer::Cancel, std::nullopt, false, true, {"askSaveChanges"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        store.modified = c.modified;
        store.dataPath = c.dataPath;
        if (c.answer)
            ui.answers.push_back(*c.answer);
        // Just these cases reach the dialog for a path. An empty savePath is queued as well, as
        // the dialog being cancelled.
        if (c.answer == SaveAnswer::Yes && c.dataPath.empty())
            ui.savePaths.push_back(c.savePath);
        // The model may go if there was nothing to save, the save succeeded or the answer was No.
        // A save that failed or was cancelled keeps it, like Cancel.
        EXPECT_EQ(confirmDropModel(store, ui), c.mayDrop);
        EXPECT_EQ(ui.takeCalls(), c.calls);
        EXPECT_EQ(store.modified, c.modifiedAfter);
    }
}

TEST_F(FileCommands, SaveAfterSaveAsWritesTheFileTheTitleNames)
{
    const std::string copy = dir.file("copy_d.3d");
    ui.savePaths.push_back(copy);
    EXPECT_EQ(saveModelAs(store, ui), SaveAsWritten);
    EXPECT_EQ(ui.takeCalls(), (Calls{"chooseSavePath", title(copy)}));
    EXPECT_EQ(store.dataPath, copy);
    EXPECT_EQ(store.animPath, robot.anim) << "the animation stays the file it was read from";
    EXPECT_FALSE(store.modified);

    // Edits face 3 after the copy was written, so the next save has something to write and it
    // shows which file receives it.
    applyFaceAttributes({2, 0, 0, 0, 0, -1}, store.triangles, {3});
    EXPECT_TRUE(saveModel(store, ui));
    // A save in place asks for no path and sets no title.
    EXPECT_TRUE(ui.calls.empty());
    EXPECT_EQ(readBytes(robot.data), robotBytes.data);
    // 48 + 16 x 3 + 6 = 102: past the header and three records of 16 bytes lies face 3, and past
    // its three vertex indexes the type byte. No other byte may differ.
    EXPECT_EQ(differingOffsets(robotBytes.data, readBytes(copy)), std::vector<std::size_t>{48 + 16 * 3 + 6});
}

TEST_F(FileCommands, SaveAsCancelledWritesNothing)
{
    ui.savePaths.push_back(std::nullopt);
    EXPECT_EQ(saveModelAs(store, ui), SaveAsCancelled);
    EXPECT_EQ(ui.calls, Calls{"chooseSavePath"});
    EXPECT_TRUE(store.modified);
    // The two files each of robot and other; a target created too early would make five.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 4);
}

TEST_F(FileCommands, ReleaseEmptiesTheStoreAndSaveThenDoesNothing)
{
    releaseModel(store);
    EXPECT_FALSE(store.modelOpen);
    EXPECT_TRUE(store.triangles.empty());
    EXPECT_TRUE(store.frames.empty());
    EXPECT_FALSE(store.dataFile);
    EXPECT_FALSE(store.animFile);

    // With nothing held, the save must neither report an error nor touch the file that was open
    // before.
    saveModel(store, ui);
    EXPECT_TRUE(ui.calls.empty());
    EXPECT_EQ(readBytes(robot.data), robotBytes.data);
}

TEST(FileCommandsBeforeOpen, SaveAndSaveAsHaveNothingToWrite)
{
    TempDir dir;
    ModelStore store;
    ScriptedUi ui;
    EXPECT_FALSE(saveModel(store, ui));
    // Queued, but it must stay unused: without a model the command returns as if cancelled before
    // any dialog.
    ui.savePaths.push_back(dir.file("new_d.3d"));
    EXPECT_EQ(saveModelAs(store, ui), SaveAsCancelled);
    EXPECT_TRUE(ui.takeCalls().empty()) << "no dialog";
    EXPECT_TRUE(fs::is_empty(dir.path()));
}

} // namespace

TEST_F(FileCommands, OpenPairFilesTakesBothPathsAsGivenAndAsksFirst)
{
    // A pair as Save As leaves it: the data file written elsewhere, the animation the one read.
    const std::string copy = dir.file("copy_d.3d");
    // 3 faces but 4 vertices like robot, so that it fits robot's animation.
    writeBytes(copy, makePair(3, 4, 3, 9).data);

    ui.answers.push_back(SaveAnswer::Cancel);
    EXPECT_EQ(openPairFiles(store, ui, {copy, robot.anim}, copy), OpenOutcome::Cancelled);
    // The paths are given, so no file dialog comes first; the question about unsaved edits still
    // does.
    EXPECT_EQ(ui.takeCalls(), Calls{"askSaveChanges"});
    expectRobotStillOpen();

    ui.answers.push_back(SaveAnswer::No);
    EXPECT_EQ(openPairFiles(store, ui, {copy, robot.anim}, copy), OpenOutcome::Opened);
    EXPECT_EQ(ui.takeCalls(), (Calls{"askSaveChanges", "stopPlayback", title(copy), "refreshFaceList"}));
    EXPECT_EQ(store.dataPath, copy);
    // Were the partner worked out from the data file's name, it would be copy_a.3d, which does not
    // exist.
    EXPECT_EQ(store.animPath, robot.anim);
    EXPECT_EQ(store.triangles.size(), 3u);
    // The 3 frames come from robot's animation file, the 3 faces above from the copy.
    EXPECT_EQ(store.frames.size(), 3u);
    EXPECT_FALSE(store.modified);
}
