#pragma once
// The playback timer behind a seam. The view starts, stops and asks it; each
// tick arrives at the view as a wxEVT_TIMER event with the timer's id. The
// event loop's timer ticks by itself; the hand-driven one only when told, so
// a test decides exactly when (and whether) playback steps.

#include <wx/timer.h>

class wxEvtHandler;

class PlaybackTimer {
public:
    virtual ~PlaybackTimer() = default;
    // Starts it, or restarts it at this interval while it runs.
    virtual void Start(int intervalMs) = 0;
    virtual void Stop() = 0;
    virtual bool IsRunning() const = 0;
    virtual int Interval() const = 0;
};

class EventLoopTimer : public PlaybackTimer {
public:
    EventLoopTimer(wxEvtHandler& owner, int id) : timer_(&owner, id) {}
    void Start(int intervalMs) override { timer_.Start(intervalMs); }
    void Stop() override { timer_.Stop(); }
    bool IsRunning() const override { return timer_.IsRunning(); }
    int Interval() const override { return timer_.GetInterval(); }

private:
    wxTimer timer_;
};

class HandDrivenTimer : public PlaybackTimer {
public:
    // The wxTimer is never started: it only names the owner and id of the ticks.
    HandDrivenTimer(wxEvtHandler& owner, int id) : identity_(&owner, id) {}
    void Start(int intervalMs) override;
    void Stop() override { running_ = false; }
    bool IsRunning() const override { return running_; }
    int Interval() const override { return interval_; }

    // Delivers one tick to the owner as the event loop would, and only while
    // running; true when it did.
    bool Fire();
    // How many times Start was called: a restart shows here.
    int Starts() const { return starts_; }

private:
    wxTimer identity_;
    bool running_ = false;
    int interval_ = -1;
    int starts_ = 0;
};
