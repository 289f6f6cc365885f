/*
 * Delivers ticks on demand: ProcessEvent runs the owner's handler before Fire returns.
 */
#include "playback_timer.h"

void HandDrivenTimer::Start(int intervalMs)
{
    running_ = true;
    interval_ = intervalMs;
    ++starts_;
}

bool HandDrivenTimer::Fire()
{
    if (!running_)
        return false;
    wxTimerEvent tick(identity_);
    identity_.GetOwner()->ProcessEvent(tick);
    return true;
}
