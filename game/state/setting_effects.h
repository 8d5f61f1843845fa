// Putting the player's display and sound settings into effect: quality level, target frame rate
// with vertical sync off, render resolution as a percentage of the display's, master volume. The
// start-up load applies the stored settings with these before any garage exists; the settings
// page's applier (settings_panel_core) uses the same rules.
#pragma once
#include <cstdint>
#include <string>

namespace game {

/// A render resolution.
struct renderResolution {
    std::int32_t width = 0;   ///< pixels
    std::int32_t height = 0;  ///< pixels
    bool operator==(const renderResolution&) const = default;
};

/// Render resolution for `percent` of a `width` x `height` display (pixels): 90 percent when the
/// display is at least 2800 pixels wide and `percent` is exactly 100, else `percent`; each product
/// divided by 100 dropping the remainder.
renderResolution renderResolutionFor(std::int32_t width, std::int32_t height, std::int32_t percent);

/// Quality level number of a level name: "low" 1, "medium" 2, "high" 3, "ultra" 4; 0 for any other.
int qualityLevelNumber(const std::string& level);

/// Sets the engine's quality level `number` (1 to 4), expensive changes included.
void applyQualityLevel(int number);

/// Applies a known quality level whatever is recorded, then records the text.
void applyGraphicsQualitySetting(const std::string& level);

/// Switches vertical sync off, sets the target frame rate (frames per second) and records it.
void applyFrameRateSetting(std::int32_t rate);

/// Applies a render resolution of `percent` of the display recorded at wake, without recording it.
void applyRenderResolution(std::int32_t percent);

/// Sets the listener's master volume (0..1), without recording it.
void applyVolumeSetting(float volume);

}  // namespace game
