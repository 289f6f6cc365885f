#include "face_attributes.h"
#include "model_files.h"
#include "test_support.h"

#include <gtest/gtest.h>

namespace {

using Calls = std::vector<std::string>;
using OptionalPath = std::optional<std::string>;

const char* const kOpenFailed = "showFileError: Could not open the file";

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
        other = writePair(dir.path(), "other", makePair(3, 2, 1, 5));
        reopenRobot();
    }

    void reopenRobot()
    {
        robot = writePair(dir.path(), "robot", robotBytes);
        store.modified = false;
        openScripted(store, ui, robot.data);
        ui.takeCalls();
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
        EXPECT_NE(store.dataFile, nullptr);
    }

    TempDir dir;
    PairBytes robotBytes = makePair(5, 4, 3);
    PairFiles robot;
    PairFiles other;
    ModelStore store;
    ScriptedUi ui;
};

TEST_F(FileCommands, OpenCancelledChangesNothing)
{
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
        applyFaceAttributes({2, 0, 0, 0, 0, -1}, store.triangles, {3});
        ui.answers.push_back(c.answer);
        openScripted(store, ui, other.data);

        Calls expected = {"chooseOpenPath", "askSaveChanges"};
        if (c.opens)
            expected.insert(expected.end(), {"stopPlayback", title(other.data), "refreshFaceList"});
        EXPECT_EQ(ui.takeCalls(), expected);

        const bool saved = c.answer == SaveAnswer::Yes;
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

TEST_F(FileCommands, ConfirmDropModel)
{
    struct Case {
        const char* name;
        bool modified;
        std::string dataPath;
        std::optional<SaveAnswer> answer;
        OptionalPath savePath;
        bool mayDrop;
        bool modifiedAfter;
        Calls calls;
    };
    const std::string saved = dir.file("saved_d.3d");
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
        if (c.answer == SaveAnswer::Yes && c.dataPath.empty())
            ui.savePaths.push_back(c.savePath);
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

    applyFaceAttributes({2, 0, 0, 0, 0, -1}, store.triangles, {3});
    EXPECT_TRUE(saveModel(store, ui));
    EXPECT_TRUE(ui.calls.empty());
    EXPECT_EQ(readBytes(robot.data), robotBytes.data);
    EXPECT_EQ(differingOffsets(robotBytes.data, readBytes(copy)), std::vector<std::size_t>{48 + 16 * 3 + 6});
}

TEST_F(FileCommands, SaveAsCancelledWritesNothing)
{
    ui.savePaths.push_back(std::nullopt);
    EXPECT_EQ(saveModelAs(store, ui), SaveAsCancelled);
    EXPECT_EQ(ui.calls, Calls{"chooseSavePath"});
    EXPECT_TRUE(store.modified);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 4);
}

TEST_F(FileCommands, ReleaseEmptiesTheStoreAndSaveThenDoesNothing)
{
    releaseModel(store);
    EXPECT_FALSE(store.modelOpen);
    EXPECT_TRUE(store.triangles.empty());
    EXPECT_TRUE(store.frames.empty());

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
    writeBytes(copy, makePair(3, 4, 3, 9).data);

    ui.answers.push_back(SaveAnswer::Cancel);
    EXPECT_FALSE(openPairFiles(store, ui, {copy, robot.anim}, copy));
    EXPECT_EQ(ui.takeCalls(), Calls{"askSaveChanges"});
    expectRobotStillOpen();

    ui.answers.push_back(SaveAnswer::No);
    EXPECT_TRUE(openPairFiles(store, ui, {copy, robot.anim}, copy));
    EXPECT_EQ(ui.takeCalls(), (Calls{"askSaveChanges", "stopPlayback", title(copy), "refreshFaceList"}));
    EXPECT_EQ(store.dataPath, copy);
    EXPECT_EQ(store.animPath, robot.anim);
    EXPECT_EQ(store.triangles.size(), 3u);
    EXPECT_EQ(store.frames.size(), 3u);
    EXPECT_FALSE(store.modified);
}
