/*
 * Draws a running average of the frame time as text over the picture. Each update moves the
 * average a tenth of the way to the newest unscaled frame time, so pausing or slowing game time
 * does not distort it, and the drawing step only reads the result.
 */
#include "game/garage/fps_counter.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/platform/display.h"
#include "engine/platform/number_format.h"
#include "engine/render/screen.h"

namespace game {

// The rate is the inverse of the averaged time, not an average of rates: 0.02 s gives 20.0 ms and
// 50 fps.
std::string overlayText(float smoothedDeltaTime) {
    const float ms = smoothedDeltaTime * 1000.0f;
    const float fps = 1.0f / smoothedDeltaTime;
    return engine::formatNumber(ms, "0.0") + " ms (" + engine::formatNumber(fps, "0.") + " fps)";
}

OverlayLayout fpsCounter::layout(int width, int height) {
    OverlayLayout l;
    // Sizes use whole-number division: a height of 1080 gives a box 21 pixels high and, below, a
    // font size of 30.
    l.rect = {5, 600, static_cast<float>(width), static_cast<float>((height * 2) / 100)};
    l.style.alignment = engine::TextAlignment::UpperLeft;
    l.style.fontSize = (height * 2) / 70;
    l.style.textColor = engine::Color{1, 1, 1, 1};
    return l;
}

void fpsCounter::start() {
    auto& eng = engine::Engine::current();
    engine::logLine(std::to_string(eng.service<engine::Display>().currentResolution().refreshRate));
    eng.dontDestroyOnLoad(&gameObject());
}

void fpsCounter::update() {
    // The average starts at 0, so early readings show too high a rate: at a steady 0.02 s it goes
    // 0.002, 0.0038 and so on, reaching 90% after about 22 frames.
    smoothed_delta_time += (engine::Engine::current().unscaledDeltaTime - smoothed_delta_time) * kOverlaySmoothing;
}

void fpsCounter::onGui() {
    auto& eng = engine::Engine::current();
    auto& screen = eng.service<engine::Screen>();
    OverlayLayout l = layout(screen.width(), screen.height());
    eng.service<engine::ImmediateGui>().label(l.rect, overlayText(smoothed_delta_time), l.style);
}

}  // namespace game
