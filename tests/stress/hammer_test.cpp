// Thousands of random user actions at the real editor, a copy of the sample
// package open, with the editor's promises checked after every one: the list's
// selection is the HighlightSet, an edit touches only the selected faces,
// a Save writes exactly what is held, and modified tells whether edits are
// still unsaved. One seed, so a failure replays; the log names the actions
// that led to it.

#include "user_actions.h"

#include "command_ids.h"
#include "model_view_dialog.h"
#include "playback.h"
#include "shell_fixture.h"
#include "view_ids.h"

#include <wx/glcanvas.h>
#include <wx/menu.h>
#include <wx/stopwatch.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <optional>
#include <sstream>

namespace {

namespace fs = std::filesystem;

using Bytes = std::vector<std::uint8_t>;

// The numeric values matter: fire() casts a drawn number to an Action and uses it as an index into
// the tallies, and kWeights follows the same order. A new action needs its weight at the same
// place.
enum class Action {
    ListClick,
    ListArrow,
    ViewClick,
    ViewBand,
    ViewDrag,
    Edit,
    Play,
    Pause,
    Stop,
    Forward,
    Back,
    Speed,
    Display,
    Save,
    SaveAs,
    Reopen,
    Sequence,
    Camera,
    Undo,
    Redo,
    Tick,
};
// The number of enumerators above, by which the tallies are sized. The weights add up to 118, so
// an Edit with weight 12 comes about once in ten actions.
constexpr std::size_t kActionKinds = 21;

// How often each action comes, in the order above.
const std::vector<double> kWeights = {14, 5, 14, 10, 5, 12, 4, 3, 3, 4, 4, 4, 6, 5, 2, 2, 3, 2, 5, 3, 8};

// Each Display toggle and the view state it shows.
const std::pair<int, std::int32_t ViewState::*> kDisplayToggles[] = {
    {ID_DISPLAY_WIREFRAME, &ViewState::wireframeOn},
    {ID_DISPLAY_SOLID, &ViewState::solidOn},
    {ID_DISPLAY_BBOX, &ViewState::boundingBoxOn},
    {ID_DISPLAY_ANTIALIAS, &ViewState::antialiasOn},
    {ID_DISPLAY_TEXTURED, &ViewState::texturedOn},
    {ID_DISPLAY_COLOUR_BY_MATERIAL, &ViewState::colourByMaterialOn},
};

// Passing both ends makes lists of different length unequal instead of reading past the shorter
// one.
bool sameFaces(const std::vector<MeshTriangle>& a, const std::vector<MeshTriangle>& b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const MeshTriangle& x, const MeshTriangle& y) { return x.bytes == y.bytes; });
}

// An unset or empty variable gives the fallback. Text that does not start with a number gives 0,
// as strtol does.
long envNumber(const char* name, long fallback)
{
    const char* text = std::getenv(name);
    return text && *text ? std::strtol(text, nullptr, 10) : fallback;
}

// Drives the editor and keeps its own account of what should be true: the faces after each step,
// the step on show, the step last saved and the file that Save writes. fire() runs an action and
// updates the account, and expectInvariants() then compares it with the editor's records. An
// action that changes the faces must therefore update the steps as well.
class Hammer : public ShellTest {
protected:
    void SetUp() override
    {
#ifdef _WIN32
        GTEST_SKIP() << "its clicks and keys go to the generic list control's rows window; the Windows list is the native control, which such events do not drive";
#endif
        folder_ = testFolder("hammer");
        // The whole sample package: its script's sequences and skins reach the view too.
        fs::copy(POLYVANE_SAMPLES_DIR, folder_, fs::copy_options::recursive);
        dataPath_ = folder_ + "/weathervane_d.3d";
        // Two targets, so that Save As always has one that is not the file being saved to.
        copyPaths_ = {folder_ + "/copy_d.3d", folder_ + "/copy2_d.3d"};
        startEditor();
        openModel(dataPath_);
        savePath_ = dataPath_;
        // Takes the faces held as step 0, so it has to come after openModel.
        startSteps();
        ASSERT_TRUE(records.store.modelOpen);
        ASSERT_FALSE(records.store.isIncomplete());
        ASSERT_TRUE(prompts.messages.empty());
        // The actions rely on these: playback needs a second frame to move to, and Sequence picks
        // from a list that must not be empty.
        ASSERT_GT(records.store.frameCount(), 1);
        ASSERT_FALSE(records.store.package.sequences.empty());
    }

    CMainDialog& main() { return *main_; }
    CModelViewDialog& view() { return main_->viewWindow(); }

    // What the data file should contain now: the header's bytes, then those of each triangle in
    // order.
    Bytes heldBytes() const
    {
        Bytes bytes(records.store.header.bytes.begin(), records.store.header.bytes.end());
        for (const MeshTriangle& t : records.store.triangles)
            bytes.insert(bytes.end(), t.bytes.begin(), t.bytes.end());
        return bytes;
    }

    // Runs one random action and checks what it alone promises; the invariants
    // that hold after any action are checked by the caller.
    void fire(Random& random)
    {
        // Draws an index with a chance in proportion to its weight. All choices below come from
        // the same generator, so a seed gives the same run.
        const auto action = static_cast<Action>(std::discrete_distribution<int>(kWeights.begin(), kWeights.end())(random));
        ++fired_[static_cast<std::size_t>(action)];
        // A copy, since the action may change the store's own triangles.
        const auto trianglesBefore = records.store.triangles;
        // Stays false unless the action is allowed to change faces; the check at the end then
        // demands that they are untouched.
        bool trianglesMayChange = false;
        const wxSize canvas = view().Canvas()->GetClientSize();
        // The upper bound is kept at 0 or more, because a canvas without size would otherwise give
        // the distribution a range that ends before it starts.
        auto x = [&] { return std::uniform_int_distribution<int>(0, std::max(0, canvas.x - 1))(random); };
        auto y = [&] { return std::uniform_int_distribution<int>(0, std::max(0, canvas.y - 1))(random); };
        auto modifier = [&] { return static_cast<Modifier>(std::uniform_int_distribution<int>(0, 2)(random)); };

        switch (action) {
        case Action::ListClick: {
            const long rows = main().faceList().GetItemCount();
            const long row = std::uniform_int_distribution<long>(0, rows - 1)(random);
            const Modifier m = modifier();
            note() << modifierName(m) << "click on list row " << row;
            clickListRow(main(), row, m);
            pumpEvents();
            // With a modifier the result depends on what was selected before, so those clicks are
            // left to the check of list against highlights.
            if (m == Modifier::None) {
                EXPECT_EQ(main().selectedFaces(), std::vector<int>{static_cast<int>(row)}) << "a plain click selects its row";
            }
            break;
        }
        case Action::ListArrow: {
            const bool down = std::bernoulli_distribution(0.5)(random);
            const Modifier m = std::bernoulli_distribution(0.5)(random) ? Modifier::Shift : Modifier::None;
            note() << modifierName(m) << (down ? "Down" : "Up") << " in the list";
            pressListArrow(main(), down, m);
            break;
        }
        case Action::ViewClick: {
            // The numbers are drawn into variables and not inside the call, as C++ leaves the
            // order in which arguments are evaluated open. Another order would give another run
            // for the same seed.
            const int px = x(), py = y();
            const Modifier m = modifier();
            note() << modifierName(m) << "click in the view at " << px << "," << py;
            clickView(main(), px, py, m);
            break;
        }
        case Action::ViewBand: {
            const int x1 = x(), y1 = y(), x2 = x(), y2 = y();
            const Modifier m = modifier();
            note() << modifierName(m) << "band in the view " << x1 << "," << y1 << " to " << x2 << "," << y2;
            bandInView(main(), x1, y1, x2, y2, m);
            break;
        }
        case Action::ViewDrag: {
            const int x1 = x(), y1 = y(), x2 = x(), y2 = y();
            const bool both = std::bernoulli_distribution(0.3)(random);
            note() << (both ? "both-button" : "right") << " drag " << x1 << "," << y1 << " to " << x2 << "," << y2;
            dragRightInView(main(), x1, y1, x2, y2, both);
            break;
        }
        case Action::Edit: {
            // Taken before the dialog, as these are the faces the edit may touch.
            const std::vector<int> selected = main().selectedFaces();
            const bool byEnter = std::bernoulli_distribution(0.3)(random);
            note() << "Edit" << (byEnter ? " by Enter" : "") << " with " << selected.size() << " faces selected";
            // With nothing selected neither way in may do anything. The flag stays false, so the
            // faces are checked to be unchanged.
            if (selected.empty()) {
                // No dialog may show: nothing is scripted for one.
                if (byEnter)
                    sendCharHook(main().faceList(), WXK_RETURN);
                else
                    clickControl(*main().FindWindow(IDC_EDIT_FACES));
                break;
            }
            const FxAnswers answers = editWithRandomAnswers(main(), random, byEnter);
            note() << (answers.accepted ? ", OK" : ", Cancel");
            EXPECT_TRUE(answers.shown) << "Edit with a selection shows F/X";
            // After Cancel the flag stays false and no step is added, so a cancelled dialog that
            // still altered a face would fail below.
            if (answers.shown && answers.accepted) {
                // Reads the edited triangles from the store, so it must run after the dialog. Each
                // accepted edit counts as one step, however many faces it covers.
                addStep();
                trianglesMayChange = true;
                expectOnlyStyleAndMaterialOf(selected, trianglesBefore);
            }
            break;
        }
        case Action::Play:
            note() << "Play";
            viewMenu(main(), ID_ANIM_PLAY);
            EXPECT_TRUE(view().IsPlaying());
            EXPECT_EQ(view().PlaybackInterval(), playbackIntervalMs(records.viewState.framesPerSecond));
            break;
        case Action::Pause: {
            note() << "Pause";
            viewMenu(main(), ID_ANIM_PAUSE);
            // Read after pausing and compared once waiting events have run, which shows a late
            // tick that still moves the animation.
            const int frame = records.store.currentFrame;
            pumpEvents();
            EXPECT_FALSE(view().IsPlaying());
            EXPECT_EQ(records.store.currentFrame, frame) << "a paused animation stays on its frame";
            break;
        }
        case Action::Stop:
            note() << "Stop";
            viewMenu(main(), ID_ANIM_STOP);
            EXPECT_FALSE(view().IsPlaying());
            // Stop goes back to the start of the chosen sequence, or to frame 0 when none is
            // chosen.
            EXPECT_EQ(records.store.currentFrame, view().ChosenSequence() ? view().ChosenSequence()->firstFrame : 0);
            break;
        case Action::Tick: {
            // A playback tick, fired by hand so that a seed replays the same run.
            const bool playing = view().IsPlaying();
            note() << "playback tick";
            // playing was read before the tick, so the comparison is with the state in which it
            // was fired.
            EXPECT_EQ(playbackTicks->Fire(), playing) << "ticks come only while playing";
            break;
        }
        case Action::Forward:
        case Action::Back:
            note() << (action == Action::Forward ? "1 Frame Forward" : "1 Frame Back");
            viewMenu(main(), action == Action::Forward ? ID_ANIM_FORWARD : ID_ANIM_BACK);
            break;
        case Action::Speed: {
            const int before = records.viewState.framesPerSecond;
            const bool playing = view().IsPlaying();
            const SpeedAnswers answers = changeSpeed(main(), random);
            note() << "Speed " << answers.position << (answers.accepted ? ", OK" : ", Cancel");
            EXPECT_TRUE(answers.shown);
            // A cancelled dialog must leave the old speed.
            EXPECT_EQ(records.viewState.framesPerSecond, answers.accepted ? answers.position : before);
            EXPECT_EQ(view().IsPlaying(), playing) << "the speed dialog neither starts nor stops playback";
            if (playing) {
                EXPECT_EQ(view().PlaybackInterval(), playbackIntervalMs(records.viewState.framesPerSecond));
            }
            break;
        }
        case Action::Display: {
            const std::size_t pick = std::uniform_int_distribution<std::size_t>(0, std::size(kDisplayToggles) - 1)(random);
            const int id = kDisplayToggles[pick].first;
            // The menu's own check is compared before and after; whether it agrees with the view
            // state is left to the invariants.
            const bool before = view().GetMenuBar()->IsChecked(id);
            note() << "Display toggle " << id;
            viewMenu(main(), id);
            EXPECT_NE(view().GetMenuBar()->IsChecked(id), before);
            break;
        }
        case Action::Save:
            note() << "Save";
            mainMenu(main(), ID_FILE_SAVE);
            EXPECT_EQ(fileBytes(savePath_), heldBytes()) << "Save writes the header and triangles held";
            // From here the step on show counts as saved. Undo then makes the model unsaved, and
            // Redo makes it saved again.
            savedStep_ = step_;
            break;
        case Action::SaveAs: {
            note() << "Save As";
            // Save As writes a new file, never the one Save writes: the other copy.
            const std::string copy = savePath_ == copyPaths_[0] ? copyPaths_[1] : copyPaths_[0];
            // The file dialog takes its answer from this queue, so the answer has to be there
            // before the menu command runs.
            prompts.fileChoices.push_back(wxString::FromUTF8(copy));
            mainMenu(main(), ID_FILE_SAVEAS);
            EXPECT_EQ(fileBytes(copy), heldBytes()) << "Save As writes the header and triangles held";
            // Later Saves go to the copy. Starting from the opened file, the targets are copy_d,
            // copy2_d, copy_d and so on.
            savePath_ = copy;
            savedStep_ = step_;
            break;
        }
        case Action::Reopen:
            reopen(random, trianglesBefore);
            // Set even when the Open is cancelled; reopen() itself checks that the faces stayed in
            // that case.
            trianglesMayChange = true;
            break;
        case Action::Sequence: {
            const int sequences = static_cast<int>(records.store.package.sequences.size());
            // -1 stands for the whole animation, which starts at frame 0; the others are indices
            // into the sequences.
            const int index = std::uniform_int_distribution<int>(-1, sequences - 1)(random);
            note() << "Sequence " << index;
            viewMenu(main(), index < 0 ? ID_ANIM_SEQUENCE_ALL : ID_ANIM_SEQUENCE_FIRST + index);
            const auto& chosen = records.store.package.sequences;
            EXPECT_EQ(records.store.currentFrame, index < 0 ? 0 : chosen[static_cast<std::size_t>(index)].firstFrame);
            break;
        }
        case Action::Undo:
        case Action::Redo: {
            const bool undo = action == Action::Undo;
            note() << (undo ? "Undo" : "Redo");
            mainMenu(main(), undo ? ID_EDIT_UNDO : ID_EDIT_REDO);
            // At either end the command must do nothing: with three steps and step_ at 2, Redo
            // leaves step_ alone and the flag false, so the faces are checked to be the same.
            if (undo ? step_ > 0 : step_ + 1 < steps_.size()) {
                step_ = undo ? step_ - 1 : step_ + 1;
                trianglesMayChange = true;
                EXPECT_TRUE(sameFaces(records.store.triangles, steps_[step_])) << "the faces as they were at that step";
            }
            break;
        }
        case Action::Camera: {
            const bool frame = std::uniform_int_distribution<int>(0, 1)(random) == 1;
            const ViewState before = records.viewState;
            note() << (frame ? "Frame Model" : "Reset View");
            viewMenu(main(), frame ? ID_DISPLAY_FRAME_MODEL : ID_DISPLAY_RESET_VIEW);
            // Framing may move the camera but must keep its angles, while a reset brings back the
            // fixed starting values.
            if (frame) {
                EXPECT_EQ(records.viewState.rotX, before.rotX) << "Frame Model turns nothing";
                EXPECT_EQ(records.viewState.rotZ, before.rotZ) << "Frame Model turns nothing";
            } else {
                EXPECT_EQ(records.viewState.cameraZ, kInitialCameraZ);
                EXPECT_EQ(records.viewState.rotX, 0.0f);
            }
            break;
        }
        }
        // Lets events that the action queued take effect before anything more is compared.
        pumpEvents();
        // Feeds the tally. Many actions are only worth much with faces selected, and the count
        // shows whether the run got there.
        if (editorAlive() && !main().selectedFaces().empty())
            ++leftSelection_[static_cast<std::size_t>(action)];
        if (!trianglesMayChange && editorAlive()) {
            EXPECT_TRUE(sameFaces(records.store.triangles, trianglesBefore)) << "only Edit and Open change the faces";
        }
    }

    // File > Open of the working pair again; with unsaved edits the answer to
    // "Do you want to save?" is random.
    void reopen(Random& random, const std::vector<MeshTriangle>& before)
    {
        prompts.fileChoices.push_back(wxString::FromUTF8(dataPath_));
        int answer = wxNO;
        // The question comes only with unsaved edits, so only then is an answer queued. One left
        // over would be taken by a later prompt and trips the check of the queues.
        if (unsaved()) {
            const int answers[] = {wxYES, wxNO, wxCANCEL};
            answer = answers[std::uniform_int_distribution<int>(0, 2)(random)];
            prompts.answers.push_back(answer);
        }
        note() << "Open again" << (unsaved() ? (answer == wxYES ? ", save Yes" : answer == wxNO ? ", save No" : ", Cancel") : "");
        // Open replaces the model, so what a Yes must have written is kept beforehand.
        const Bytes held = heldBytes();
        mainMenu(main(), ID_FILE_OPEN);
        // Nothing was opened, so the save path and the steps stay as they are.
        if (answer == wxCANCEL) {
            EXPECT_TRUE(sameFaces(records.store.triangles, before)) << "a cancelled Open keeps the model";
            return;
        }
        if (answer == wxYES) {
            // Compared while savePath_ still names the old target. After a Save As the edits go to
            // the copy, and the data file is opened without them.
            EXPECT_EQ(fileBytes(savePath_), held) << "Yes saves the edits to the model's file before opening";
        }
        EXPECT_FALSE(view().IsPlaying());
        EXPECT_EQ(records.store.currentFrame, 0);
        EXPECT_EQ(heldBytes(), fileBytes(dataPath_)) << "Open holds what is on disk";
        savePath_ = dataPath_;
        startSteps();
    }

    // A model just opened: nothing to undo, as saved.
    void startSteps()
    {
        steps_ = {records.store.triangles};
        step_ = 0;
        savedStep_ = 0;
    }

    // An edit: the steps undone before it are gone, the saved one with them if it was among them.
    void addStep()
    {
        // Keeps the steps up to the one on show. With steps 0 to 4 and step_ at 2, steps 3 and 4
        // go and the edit becomes the new step 3.
        steps_.resize(step_ + 1);
        // If the saved step was among those dropped, Undo and Redo can no longer reach it, and the
        // model stays unsaved until the next save.
        if (savedStep_ && *savedStep_ > step_)
            savedStep_.reset();
        steps_.push_back(records.store.triangles);
        ++step_;
    }

    // An empty savedStep_ is unequal to any step, so the answer is then true.
    bool unsaved() const { return savedStep_ != step_; }

    void expectOnlyStyleAndMaterialOf(const std::vector<int>& selected, const std::vector<MeshTriangle>& before)
    {
        const auto& after = records.store.triangles;
        ASSERT_EQ(after.size(), before.size());
        for (std::size_t face = 0; face < after.size(); ++face) {
            // The search needs selected in ascending order, which is how the list has to give its
            // faces.
            const bool edited = std::binary_search(selected.begin(), selected.end(), static_cast<int>(face));
            // Bytes 6 and 14 are the two an edit may change. In selected faces the rest must stay,
            // and in other faces these two as well.
            for (std::size_t at = 0; at < kTriangleSize; ++at)
                if (!edited || (at != 6 && at != 14)) {
                    ASSERT_EQ(after[face].bytes[at], before[face].bytes[at]) << "face " << face << " byte " << at;
                }
        }
    }

    // What holds after every action.
    void expectInvariants()
    {
        // Returns when the editor is gone, since the checks below reach through its windows.
        ASSERT_TRUE(editorAlive());
        const std::vector<int> listed = main().selectedFaces();
        const std::vector<int> highlighted(records.highlights.faces().begin(), records.highlights.faces().end());
        // Vectors are compared in order, so both sides have to list the same faces in the same
        // sequence.
        EXPECT_EQ(listed, highlighted) << "the list's selection is the HighlightSet";
        // It is not enough that an edit sets the flag: undoing back to the saved step has to clear
        // it again.
        EXPECT_EQ(records.store.modified, unsaved()) << "modified is set exactly while the faces differ from the saved step";
        EXPECT_EQ(main().GetTitle().StartsWith("*"), unsaved()) << "the title marks unsaved edits";
        EXPECT_GE(records.store.currentFrame, 0);
        EXPECT_LT(records.store.currentFrame, records.store.frameCount());
        FrameVertexBuffer shown;
        // Builds the vertices of the current frame anew from the store; a view that missed an edit
        // or a change of frame would hold other ones.
        buildFrameVertices(records.store, shown);
        EXPECT_TRUE(shown == records.frameVertices) << "the view holds the frame on show";
        for (const auto& [id, field] : kDisplayToggles)
            EXPECT_EQ(view().GetMenuBar()->IsChecked(id), records.viewState.*field != 0) << "menu check of " << id;
        EXPECT_FALSE(records.viewState.texturedOn && records.viewState.colourByMaterialOn) << "at most one fill";
        // Play and the steps keep inside the chosen sequence.
        if (const MeshSequence* chosen = view().ChosenSequence()) {
            EXPECT_TRUE(sequenceFrames(*chosen, records.store.frameCount()).contains(records.store.currentFrame))
                << "frame " << records.store.currentFrame << " outside " << chosen->name;
        }
        // Other messages are allowed and dropped below, but one with the error caption fails the
        // run.
        for (const ShownMessage& message : prompts.messages)
            EXPECT_NE(message.caption, "Polyvane Error") << message.text;
        prompts.messages.clear();
        // An answer still queued means that a dialog did not come up, and the next prompt would
        // get an answer meant for another.
        EXPECT_TRUE(prompts.fileChoices.empty() && prompts.answers.empty()) << "every scripted answer was asked for";
    }

    // The description of the action under way, kept with the last few.
    std::ostringstream& note()
    {
        return current_;
    }

    void logAction(long index)
    {
        // Called before the invariants are checked, so the action that broke one is the last line
        // of the log.
        recent_.push_back(std::to_string(index) + ": " + current_.str());
        // Empties the text, or the next action's description would be added to this one.
        current_.str("");
        if (recent_.size() > 25)
            recent_.pop_front();
    }

    std::string recentActions() const
    {
        std::string text;
        for (const std::string& line : recent_)
            text += "  " + line + "\n";
        return text;
    }

    // Per action: how often it ran, and how often faces were selected after it.
    std::string tally() const
    {
        std::string text;
        for (std::size_t i = 0; i < fired_.size(); ++i)
            text += " " + std::to_string(fired_[i]) + "/" + std::to_string(leftSelection_[i]);
        return text;
    }

    std::array<long, kActionKinds> fired_{};
    std::array<long, kActionKinds> leftSelection_{};
    std::string folder_;
    std::string dataPath_;
    std::array<std::string, 2> copyPaths_;
    // What File > Save writes: the opened file, or the last Save As target.
    std::string savePath_;
    // What Undo and Redo must give back: the faces after each step since the
    // model was opened, the step on show, and the step last saved (none once
    // it was undone and replaced).
    std::vector<std::vector<MeshTriangle>> steps_;
    std::size_t step_ = 0;
    // Starts equal to step_, so a model just opened counts as saved.
    std::optional<std::size_t> savedStep_ = 0;
    std::ostringstream current_;
    std::deque<std::string> recent_;
};

TEST_F(Hammer, RandomUserActionsKeepTheEditorsPromises)
{
    const auto seed = static_cast<Random::result_type>(envNumber("POLYVANE_STRESS_SEED", 20261230));
    const long actions = envNumber("POLYVANE_STRESS_ACTIONS", POLYVANE_STRESS_ACTIONS);
    // Bounded in time as well as count: a slow machine runs fewer actions.
    const long limitMs = 1000 * envNumber("POLYVANE_STRESS_SECONDS", 60);
    Random random(seed);
    wxStopWatch watch;
    long done = 0;
    for (; done < actions && watch.Time() < limitMs; ++done) {
        fire(random);
        logAction(done);
        expectInvariants();
        // Stops at the first action with a failed check, as later ones would start from a state
        // already wrong and bury the cause.
        if (HasFailure()) {
            ADD_FAILURE() << "seed " << seed << ", after action " << done << "; the last actions:\n"
                          << recentActions();
            break;
        }
    }
    std::printf("%ld of %ld actions in %ld ms (seed %lu); per kind, run/left faces selected:%s\n", done, actions,
                watch.Time(), static_cast<unsigned long>(seed), tally().c_str());
    // A limit of zero actions or seconds would otherwise pass without testing anything.
    EXPECT_GT(done, 0);
}

} // namespace
