#include "game/garage/settings_panel_core.h"

#include <array>
#include <stdexcept>

#include "engine/audio/audio.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/platform/number_format.h"
#include "engine/render/camera.h"
#include "engine/render/quality_settings.h"
#include "engine/render/screen.h"
#include "game/state/core.h"

namespace game {

namespace {

// Displays this wide or wider are too costly to fill at full resolution on the devices aimed at.
constexpr std::int32_t kWideDisplayWidth = 2800;
constexpr std::int32_t kWideDisplayFullPercent = 90;

void applyQualityLevel(int number) {
    engine::Engine::current().service<engine::QualitySettings>().setQualityLevel(number, true);
}

void applyRenderResolution(std::int32_t percent) {
    const screenResolution& display = core::currentResolution;
    renderResolution r = renderResolutionFor(display.width, display.height, percent);
    engine::Engine::current().service<engine::Screen>().setResolution(r.width, r.height, true);
}

core& gameState() {
    core* c = core::Instance();
    if (!c) throw std::runtime_error("settings_panel_core: no game state");
    return *c;
}

}  // namespace

renderResolution renderResolutionFor(std::int32_t width, std::int32_t height, std::int32_t percent) {
    const std::int32_t e = width >= kWideDisplayWidth && percent == 100 ? kWideDisplayFullPercent : percent;
    return {e * width / 100, e * height / 100};
}

int qualityLevelNumber(const std::string& level) {
    static const std::array<const char*, 4> names = {"low", "medium", "high", "ultra"};
    for (std::size_t i = 0; i < names.size(); ++i)
        if (level == names[i]) return static_cast<int>(i) + 1;
    return 0;
}

void settings_panel_core::changeGraphicsQuality(const std::string& level) {
    const int number = qualityLevelNumber(level);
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
    screenPercentResSelector->setIndexWithoutNotify(percent / 10 - 3);
}

void settings_panel_core::getScreenResolution() {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) throw std::runtime_error("settings_panel_core: no main camera");
    engine::Resolution display = engine::Engine::current().service<engine::Screen>().currentResolution();
    engine::logLine(display.toString() + engine::formatNumber(camera->aspect(), ""));
}

void settings_panel_core::setGraphicsQuality(const std::string& level) {
    if (const int number = qualityLevelNumber(level); number != 0) applyQualityLevel(number);
    core::graphicsQualityLevel = level;
}

void settings_panel_core::setFrameRate(std::int32_t rate) {
    auto& app = engine::Engine::current().service<engine::Application>();
    app.vSyncCount = 0;
    app.targetFrameRate = rate;
    core::frameRate = rate;
}

void settings_panel_core::setScreenResolutionFromCore(std::int32_t percent) { applyRenderResolution(percent); }

void settings_panel_core::setVolume(float volume) {
    engine::Engine::current().service<engine::AudioListener>().setVolume(volume);
}

}  // namespace game
