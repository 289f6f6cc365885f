#pragma once
// The view settings that survive a restart: the Display toggles and the
// playback rate.

#include "view_state.h"

class Settings;

// The toggles go in before the view window is made, so that its menu shows
// them; a new view window resets the rate, so that goes in after.
void loadDisplayToggles(const Settings& settings, ViewState& state);
void loadPlaybackRate(const Settings& settings, ViewState& state);
void saveViewSettings(Settings& settings, const ViewState& state);
