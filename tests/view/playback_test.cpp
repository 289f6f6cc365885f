/*
 * Checks playback from Play to Stop: the timer's interval, the frames shown, and the dialog that
 * changes the rate. Ticks are fired through the fixture, so no test waits for real time to pass. A
 * tick moves store.currentFrame and rebuilds frameVertices, and a later one steps only once that
 * picture has been drawn in idle time, which is why tests call ProcessIdle between ticks. The
 * dialog is modal, so its controls are worked from a callback queued before it opens.
 */
#include "view_fixture.h"

#include "playback_speed_dialog.h"
#include "playback_timer.h"
#include "pointer_input.h"
#include "view_ids.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/spinbutt.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include <functional>

namespace {

// The playback timer is driven by hand (the fixture's ticks): a tick comes
// exactly when a test fires one.
class Playback : public ViewFixture {
protected:
    // Twenty frames; frame f shows its one face shifted by f along x.
    void loadAnimation()
    {
        // The first float of the vertex buffer is then the frame number, which lets expectShowing
        // tell the frames apart.
        std::vector<FrameShapes> frames;
        for (int f = 0; f < kFrames; ++f)
            frames.push_back({Triangle{Vec3f{float(f), 0, 0}, Vec3f{float(f), 8, 0}, Vec3f{float(f), 0, 8}}});
        showModel(frames);
    }

    // Looks at both the frame number and the vertices built for it, so a step that changed one
    // without the other fails. The buffer is checked for emptiness first, since reading element 0
    // of an empty one is undefined.
    void expectShowing(int frame)
    {
        EXPECT_EQ(store.currentFrame, frame);
        ASSERT_FALSE(frameVertices.empty());
        EXPECT_FLOAT_EQ(frameVertices[0], float(frame));
    }

    // Runs the speed dialog; `act` works its controls once it is up and must end it.
    void runSpeedDialog(std::function<void(CPlaybackSpeedDialog&)> act)
    {
        // OnAnimSpeed does not return while the dialog is up, so the work is queued first and run
        // by the dialog's own event loop. Locals that act captures by reference stay alive,
        // because this method returns only after the dialog has closed.
        view->CallAfter([act] {
            for (wxWindow* window : wxTopLevelWindows) {
                auto* dialog = dynamic_cast<CPlaybackSpeedDialog*>(window);
                if (dialog && dialog->IsModal()) {
                    act(*dialog);
                    // An act stopped by a failed ASSERT must not leave the dialog up.
                    if (testing::Test::HasFatalFailure() && dialog->IsModal())
                        dialog->EndModal(wxID_CANCEL);
                    return;
                }
            }
            ADD_FAILURE() << "no speed dialog";
        });
        view->OnAnimSpeed();
    }

    // Sets the spin button and then sends the event by hand, so that control and event agree.
    // position is the new value, not a step: going from 50 down to 48 takes two calls, with 49 and
    // 48.
    static void pressArrow(CPlaybackSpeedDialog& dialog, int position)
    {
        dialog.fpsSpin()->SetValue(position);
        wxSpinEvent event(wxEVT_SPIN, IDC_FPS_SPIN);
        event.SetPosition(position);
        event.SetEventObject(dialog.fpsSpin());
        dialog.fpsSpin()->HandleWindowEvent(event);
    }

    static void press(CPlaybackSpeedDialog& dialog, int buttonId)
    {
        wxCommandEvent event(wxEVT_BUTTON, buttonId);
        event.SetEventObject(dialog.FindWindow(buttonId));
        dialog.FindWindow(buttonId)->HandleWindowEvent(event);
    }

    static constexpr int kFrames = 20;
};

TEST_F(Playback, PlayStartsOneTimerAtTheRateAndPlayAgainRestartsIt)
{
    EXPECT_FALSE(view->IsPlaying());
    view->OnAnimPlay();
    EXPECT_TRUE(view->IsPlaying());
    // 1000 / 25 gives 40 ms at the default rate; below, 1000 / 10 gives 100.
    EXPECT_EQ(view->PlaybackInterval(), 40);
    viewState.framesPerSecond = 10;
    view->OnAnimPlay();
    EXPECT_EQ(view->PlaybackInterval(), 100);
    view->StopPlayback();
    EXPECT_FALSE(view->IsPlaying());
}

TEST_F(Playback, TicksStepForwardAndPauseKeepsTheFrame)
{
    loadAnimation();
    viewState.framesPerSecond = 60;
    view->OnAnimPlay();
    EXPECT_EQ(store.currentFrame, 0) << "Play itself does not step";
    // Each tick's picture drawn before the next, as the event loop's idle time does.
    ASSERT_TRUE(ticks->Fire());
    expectShowing(1);
    wxTheApp->ProcessIdle();
    ASSERT_TRUE(ticks->Fire());
    expectShowing(2);
    wxTheApp->ProcessIdle();
    view->OnAnimPause();
    EXPECT_FALSE(ticks->Fire()) << "a paused animation gets no tick";
    expectShowing(2);

    view->OnAnimPlay();
    ASSERT_TRUE(ticks->Fire());
    // Draws frame 3, or the tick that tests the wrap below would be skipped.
    wxTheApp->ProcessIdle();
    view->OnAnimPause();
    expectShowing(3);

    // The last frame wraps to the first.
    store.currentFrame = kFrames - 1;
    view->OnAnimPlay();
    ASSERT_TRUE(ticks->Fire());
    expectShowing(0);
    view->StopPlayback();
}

TEST_F(Playback, StopWhilePlayingShowsFrameZero)
{
    loadAnimation();
    store.currentFrame = 7;
    view->OnAnimPlay();
    view->OnAnimStop();
    EXPECT_FALSE(view->IsPlaying());
    expectShowing(0);
}

TEST_F(Playback, ForwardWrapsToTheStartAndBackToTheEndLeavingTheTimer)
{
    loadAnimation();
    view->OnAnimPlay();
    store.currentFrame = kFrames - 1;
    view->OnAnimForward();
    expectShowing(0);
    // These steps follow one another with no idle time between them; unlike ticks, they do not
    // wait for the picture. From 0, back goes to 19 and then to 18.
    view->OnAnimBack();
    expectShowing(kFrames - 1);
    view->OnAnimBack();
    expectShowing(kFrames - 2);
    EXPECT_TRUE(view->IsPlaying());
    view->StopPlayback();
}

TEST_F(Playback, SpeedDialogShowsTheRateWithItsControls)
{
    viewState.framesPerSecond = 33;
    wxString caption, shown, closeLabel;
    bool readOnly = false;
    bool okFocused = false;
    int low = 0, high = 0;
    // The controls can be read only while the dialog is up, so their values are copied out and
    // checked after it has closed.
    runSpeedDialog([&](CPlaybackSpeedDialog& dialog) {
        caption = dialog.GetTitle();
        shown = dialog.fpsEdit()->GetValue();
        readOnly = !dialog.fpsEdit()->IsEditable();
        low = dialog.fpsSpin()->GetMin();
        high = dialog.fpsSpin()->GetMax();
        closeLabel = dialog.FindWindow(wxID_CANCEL)->GetLabel();
        okFocused = wxWindow::FindFocus() == dialog.FindWindow(wxID_OK);
        press(dialog, wxID_CANCEL);
    });
    EXPECT_TRUE(okFocused) << "the first focus is on OK, not in the edit box";
    EXPECT_EQ(caption, "Playback Speed");
    EXPECT_EQ(shown, "33");
    EXPECT_TRUE(readOnly);
    EXPECT_EQ(low, 1);
    EXPECT_EQ(high, 60);
    EXPECT_EQ(closeLabel, "Close");
}

TEST_F(Playback, SpeedOkWhilePlayingRestartsAtTheNewRate)
{
    loadAnimation();
    view->OnAnimPlay();
    store.currentFrame = 5;
    // The interval alone would not show a second, needless restart; the count of starts does.
    const int startsBefore = ticks->Starts();
    runSpeedDialog([this](CPlaybackSpeedDialog& dialog) {
        pressArrow(dialog, 49);
        // Playback goes on at the old rate while the dialog is up.
        EXPECT_TRUE(ticks->Fire());
        // The arrows at 49 have not touched the timer: 40 ms still belongs to the rate of 25. The
        // tick above moved frame 5 to 6.
        EXPECT_EQ(view->PlaybackInterval(), 40);
        pressArrow(dialog, 50);
        press(dialog, wxID_OK);
    });
    EXPECT_EQ(viewState.framesPerSecond, 50);
    EXPECT_TRUE(view->IsPlaying());
    EXPECT_EQ(view->PlaybackInterval(), 20);
    EXPECT_EQ(ticks->Starts(), startsBefore + 1) << "OK restarts the timer";
    expectShowing(6);
    ASSERT_TRUE(ticks->Fire());
    expectShowing(7);
    view->StopPlayback();
}

TEST_F(Playback, ASequencesRateIsTheRateUntilPlaybackSpeedSetsOne)
{
    loadAnimation();
    // Fast covers frames 0 to 9 at 50 a second. Plain covers 10 to 19 and names no rate, so the
    // set rate of 25 holds for it.
    store.package.sequences = {{"Fast", 0, 10, "50"}, {"Plain", 10, 10}};
    showNewModelKeepingCamera();
    view->OnAnimSequence(0);
    EXPECT_EQ(view->PlaybackRate(), 50);
    view->OnAnimPlay();
    EXPECT_EQ(view->PlaybackInterval(), 20);
    // Another sequence while playing: its rate (none: the set one) at once.
    view->OnAnimSequence(1);
    EXPECT_TRUE(view->IsPlaying());
    EXPECT_EQ(view->PlaybackInterval(), 40);
    view->OnAnimSequence(0);
    EXPECT_EQ(view->PlaybackInterval(), 20);
    view->StopPlayback();

    // The dialog shows the sequence's rate, and what it sets holds over it.
    int shown = 0;
    runSpeedDialog([&shown](CPlaybackSpeedDialog& dialog) {
        shown = dialog.fpsValue;
        pressArrow(dialog, 49);
        pressArrow(dialog, 48);
        press(dialog, wxID_OK);
    });
    EXPECT_EQ(shown, 50);
    EXPECT_EQ(viewState.framesPerSecond, 48);
    EXPECT_EQ(view->PlaybackRate(), 48);
    view->OnAnimPlay();
    // 1000 / 48 is 20.8, cut to 20, the same interval as for 50. PlaybackRate is what tells the
    // two rates apart.
    EXPECT_EQ(view->PlaybackInterval(), 20);
    view->StopPlayback();
    // Chosen again, the sequence brings its own rate back.
    view->OnAnimSequence(0);
    EXPECT_EQ(view->PlaybackRate(), 50);
}

TEST_F(Playback, SpaceCommaAndPeriodPlayPauseAndStep)
{
    loadAnimation();
    store.currentFrame = 5;
    key(wxEVT_KEY_DOWN, '.');
    expectShowing(6);
    key(wxEVT_KEY_DOWN, ',');
    key(wxEVT_KEY_DOWN, ',');
    expectShowing(4);
    key(wxEVT_KEY_DOWN, WXK_SPACE);
    EXPECT_TRUE(view->IsPlaying());
    key(wxEVT_KEY_DOWN, WXK_SPACE);
    EXPECT_FALSE(view->IsPlaying());
    // From the menu's accelerator, as where the toolkit gives it to the menu.
    wxCommandEvent playPause(wxEVT_MENU, ID_ANIM_PLAY_PAUSE);
    view->ProcessWindowEvent(playPause);
    EXPECT_TRUE(view->IsPlaying());
    view->StopPlayback();
}

TEST_F(Playback, ATickWhileAFrameWaitsForItsPictureIsSkippedAndNoneStepsAfterPause)
{
    loadAnimation();
    view->OnAnimPlay();
    ASSERT_TRUE(ticks->Fire());
    expectShowing(1);
    // Fire returns true because the timer runs, yet these two ticks change nothing while frame 1
    // waits to be drawn.
    ASSERT_TRUE(ticks->Fire());
    ASSERT_TRUE(ticks->Fire());
    expectShowing(1); // its picture not drawn yet
    wxTheApp->ProcessIdle();
    ASSERT_TRUE(ticks->Fire());
    expectShowing(2);
    // Frame 2 is drawn before the pause, so that an undrawn picture cannot be what stops the late
    // tick; the paused state must.
    wxTheApp->ProcessIdle();
    view->OnAnimPause();
    // A tick the event loop had already queued when playback stopped.
    wxTimer identity(view, PLAYBACK_TIMER_ID);
    // identity is never started. It only lends the event its owner and the id by which the view
    // knows a playback tick.
    wxTimerEvent late(identity);
    view->ProcessWindowEvent(late);
    expectShowing(2);
}

TEST_F(Playback, SpeedOkWhilePausedStartsNothing)
{
    runSpeedDialog([](CPlaybackSpeedDialog& dialog) {
        pressArrow(dialog, 10);
        press(dialog, wxID_OK);
    });
    EXPECT_EQ(viewState.framesPerSecond, 10);
    EXPECT_FALSE(view->IsPlaying());
    view->OnAnimPlay();
    EXPECT_EQ(view->PlaybackInterval(), 100);
    view->StopPlayback();
}

TEST_F(Playback, SpeedCloseAfterTheArrowsChangesNothing)
{
    view->OnAnimPlay();
    runSpeedDialog([](CPlaybackSpeedDialog& dialog) {
        pressArrow(dialog, 26);
        pressArrow(dialog, 27);
        press(dialog, wxID_CANCEL);
    });
    EXPECT_EQ(viewState.framesPerSecond, 25);
    EXPECT_TRUE(view->IsPlaying());
    EXPECT_EQ(view->PlaybackInterval(), 40);
    view->StopPlayback();
}

// The real arrows, then Enter while they have the focus: OK.
TEST_F(Playback, EnterOnTheArrowsPressesOk)
{
#ifdef _WIN32
    GTEST_SKIP() << "under Wine on Xvfb the simulated keyboard does not reach the dialog, "
                    "and the toolkit's key hook sees no posted keys";
#endif
    viewState.framesPerSecond = 33;
    bool focused = false;
    bool endedByEnter = false;
    runSpeedDialog([&](CPlaybackSpeedDialog& dialog) {
        wxSpinButton& spin = *dialog.fpsSpin();
        // A failed ASSERT here only leaves the callback; runSpeedDialog then closes the dialog, so
        // OnAnimSpeed can return.
        ASSERT_TRUE(clickArrow(spin, '+'));
        ASSERT_TRUE(pumpUntil([&] { return dialog.fpsEdit()->GetValue() == "34"; })) << "the click reached the arrow";
        spin.SetFocus();
        // Focus may arrive through the event loop, and Enter sent before it would go to another
        // control.
        focused = pumpUntil([&] { return wxWindow::FindFocus() == &spin; });
        wxUIActionSimulator().Char(WXK_RETURN);
        endedByEnter = pumpUntil([&] { return !dialog.IsModal(); });
        // If Enter did nothing, Cancel ends the dialog; otherwise the test would hang in it. The
        // rate then stays 33 and the checks below fail.
        if (!endedByEnter)
            press(dialog, wxID_CANCEL);
    });
    ASSERT_TRUE(focused) << "the arrows took the focus";
    EXPECT_TRUE(endedByEnter);
    EXPECT_EQ(viewState.framesPerSecond, 34);
}

} // namespace
