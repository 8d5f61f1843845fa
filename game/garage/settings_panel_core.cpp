/*
 * Passes the player's settings on to the shared rule functions that put them into effect. The
 * instance operations first compare the choice with the recorded value, so picking the current one
 * again applies nothing, while the class-wide operations go straight to the rules.
 */
#include "game/garage/settings_panel_core.h"

#include <stdexcept>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/platform/number_format.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "game/state/core.h"

namespace game {

namespace {

core& gameState() {
    core* state = core::Instance();
    if (!state) throw std::runtime_error("settings_panel_core: no game state");
    return *state;
}

}  // namespace

void settings_panel_core::changeGraphicsQuality(const std::string& level) {
    const int number = qualityLevelNumber(level);
    // The comparison must precede the assignment below, which would make both sides equal and keep
    // a new level from being applied.
    if (number != 0 && level != core::graphicsQualityLevel) applyQualityLevel(number);
    core::graphicsQualityLevel = level;
}

void settings_panel_core::setScreenResolution(std::int32_t percent) {
    core& state = gameState();
    if (percent == state.screenPercentRes) return;
    state.screenPercentRes = percent;
    applyRenderResolution(percent);
}

void settings_panel_core::setScreenResSliderIndex(std::int32_t percent) {
    // Options start at 30 in steps of 10: 30 gives index 0 and 100 gives 7. The integer division
    // drops remainders, so 75 gives 4, as 70 does.
    screenPercentResSelector->setIndexWithoutNotify(percent / 10 - 3);
}

void settings_panel_core::getScreenResolution() {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) throw std::runtime_error("settings_panel_core: no main camera");
    engine::Resolution display = engine::Engine::current().service<engine::Screen>().currentResolution();
    engine::logLine(display.toString() + engine::formatNumber(camera->aspect(), ""));
}

void settings_panel_core::setGraphicsQuality(const std::string& level) { applyGraphicsQualitySetting(level); }

void settings_panel_core::setFrameRate(std::int32_t rate) { applyFrameRateSetting(rate); }

void settings_panel_core::setScreenResolutionFromCore(std::int32_t percent) { applyRenderResolution(percent); }

void settings_panel_core::setVolume(float volume) { applyVolumeSetting(volume); }

}  // namespace game
