/*
 * Copies view settings between ViewState and Settings, driven for the toggles by one table of keys
 * and member pointers. A row added there is both loaded and saved.
 */
#include "view_settings.h"

#include "playback.h"
#include "settings.h"

namespace {

struct RememberedToggle {
    const char* key;
    std::int32_t ViewState::*field;
};

const RememberedToggle kDisplayToggles[] = {
    {"Display/Wireframe", &ViewState::wireframeOn},
    {"Display/Solid", &ViewState::solidOn},
    {"Display/BoundingBox", &ViewState::boundingBoxOn},
    {"Display/AntialiasedLines", &ViewState::antialiasOn},
    {"Display/Textured", &ViewState::texturedOn},
    {"Display/ColourByMaterial", &ViewState::colourByMaterialOn},
};

const char* const kPlaybackRateKey = "Animation/FramesPerSecond";

} // namespace

void loadDisplayToggles(const Settings& settings, ViewState& state)
{
    // The toggle's present value is the fallback, so a missing key leaves it on or off as it was.
    for (const RememberedToggle& toggle : kDisplayToggles)
        state.*toggle.field = settings.readBool(toggle.key, state.*toggle.field != 0) ? 1 : 0;
}

void loadPlaybackRate(const Settings& settings, ViewState& state)
{
    // A stored rate outside the limits leaves the present one.
    state.framesPerSecond = static_cast<std::int32_t>(
        settings.readInt(kPlaybackRateKey, state.framesPerSecond, kMinFramesPerSecond, kMaxFramesPerSecond));
}

// Changes the settings in memory; putting them into the store is left to flush.
void saveViewSettings(Settings& settings, const ViewState& state)
{
    for (const RememberedToggle& toggle : kDisplayToggles)
        settings.writeBool(toggle.key, state.*toggle.field != 0);
    settings.writeInt(kPlaybackRateKey, state.framesPerSecond);
}
