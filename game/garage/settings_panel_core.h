// The settings applier: puts the player's display and sound settings into effect (quality level,
// target frame rate with vertical sync off, render resolution as a percentage of the display's,
// master volume). The class-wide operations need no instance and stand for the rules in
// game/state/setting_effects.h, which the start-up load uses; the instance operations serve the
// settings page.
#pragma once
#include <cstdint>
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/option_selector.h"
#include "game/state/setting_effects.h"

namespace game {

/// The settings applier on the garage's settings page; its class-wide operations serve the start-up load.
class settings_panel_core : public engine::Component {
public:
    /// Option selector of the resolution percentage (30 to 100 in steps of 10); set with the scene.
    engine::Ref<engine::OptionSelector> screenPercentResSelector;

    /// The quality options' choice: applies a known level only when it differs from the recorded
    /// one; records the text in every case.
    void changeGraphicsQuality(const std::string& level);
    /// The resolution selector's choice, percent: ignored when already recorded, else recorded and applied.
    void setScreenResolution(std::int32_t percent);
    /// Shows `percent` on the selector without raising its event: index percent / 10 - 3.
    void setScreenResSliderIndex(std::int32_t percent);
    /// Writes the display's resolution followed by the main camera's aspect ratio to the developer log.
    void getScreenResolution();

    /// Applies a known quality level whatever is recorded, then records the text (start-up load).
    static void setGraphicsQuality(const std::string& level);
    /// Switches vertical sync off, sets the target frame rate (frames per second) and records it.
    static void setFrameRate(std::int32_t rate);
    /// Applies a render resolution of `percent` of the display recorded at wake, without recording it.
    static void setScreenResolutionFromCore(std::int32_t percent);
    /// Sets the listener's master volume (0..1), without recording it.
    static void setVolume(float volume);
};

}  // namespace game
