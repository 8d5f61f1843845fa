/*
 * Turns setting values into engine calls. Quality level and frame rate are also recorded in core's
 * class-wide fields, while render resolution and volume go to the engine only. Services are looked
 * up through Engine::current() at each call, so the engine must exist first; the helpers that work
 * out pixel sizes and level numbers need none.
 */
#include "game/state/setting_effects.h"

#include <array>

#include "engine/audio/audio.h"
#include "engine/core/engine.h"
#include "engine/render/quality_settings.h"
#include "engine/render/screen.h"
#include "game/state/core.h"

namespace game {

namespace {

// Displays this wide or wider are too costly to fill at full resolution on the devices aimed at.
constexpr std::int32_t kWideDisplayWidth = 2800;
constexpr std::int32_t kWideDisplayFullPercent = 90;

}  // namespace

renderResolution renderResolutionFor(std::int32_t width, std::int32_t height, std::int32_t percent) {
    // Only a request of exactly 100 is lowered: 2800 x 1260 becomes 2520 x 1134, while a 2799 wide
    // display keeps its full size.
    const std::int32_t e = width >= kWideDisplayWidth && percent == 100 ? kWideDisplayFullPercent : percent;
    return {e * width / 100, e * height / 100};
}

int qualityLevelNumber(const std::string& level) {
    // Position plus one is the level number, so the order must match kQualityLevels, and 0 stays
    // free to mean unknown.
    static const std::array<const char*, 4> names = {"low", "medium", "high", "ultra"};
    for (std::size_t i = 0; i < names.size(); ++i)
        if (level == names[i]) return static_cast<int>(i) + 1;
    return 0;
}

void applyQualityLevel(int number) {
    engine::Engine::current().service<engine::QualitySettings>().setQualityLevel(number, true);
}

void applyGraphicsQualitySetting(const std::string& level) {
    // An unknown name leaves the engine's level alone, yet its text is still recorded below.
    if (const int number = qualityLevelNumber(level); number != 0) applyQualityLevel(number);
    core::graphicsQualityLevel = level;
}

void applyFrameRateSetting(std::int32_t rate) {
    auto& app = engine::Engine::current().service<engine::Application>();
    app.vSyncCount = 0;
    app.targetFrameRate = rate;
    core::frameRate = rate;
}

void applyRenderResolution(std::int32_t percent) {
    // Taking the recorded display as the base keeps calls from compounding: 80 and then 50 gives
    // 50 percent, not 40.
    const screenResolution& display = core::currentResolution;
    renderResolution r = renderResolutionFor(display.width, display.height, percent);
    engine::Engine::current().service<engine::Screen>().setResolution(r.width, r.height, true);
}

void applyVolumeSetting(float volume) {
    engine::Engine::current().service<engine::AudioListener>().setVolume(volume);
}

}  // namespace game
