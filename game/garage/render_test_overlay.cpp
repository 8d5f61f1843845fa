/*
 * Draws a text overlay from a smoothed frame time, which update() maintains and onGui() reads,
 * with sizes scaled to the screen height.
 */
#include "game/garage/render_test_overlay.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/render/graphics_device.h"
#include "engine/render/screen.h"

namespace game {

OverlayLayout render_test_overlay::layout(int width, int height) {
    OverlayLayout l;
    // Integer division drops the fraction before the cast: a height of 1080 gives a 21 pixel
    // rectangle and font size 43.
    l.rect = {0, 0, static_cast<float>(width), static_cast<float>((height * 2) / 100)};
    l.style.alignment = engine::TextAlignment::UpperLeft;
    l.style.fontSize = (height * 4) / 100;
    l.style.textColor = engine::Color{0, 0, 0.5f, 1};
    return l;
}

void render_test_overlay::update() {
    auto& eng = engine::Engine::current();
    // Moves a fraction of the way towards the newest frame time, so single spikes are damped;
    // unscaled time keeps it independent of the game's time scale.
    smoothed_delta_time += (eng.unscaledDeltaTime - smoothed_delta_time) * kOverlaySmoothing;
    engine::logLine(std::to_string(eng.service<engine::GraphicsDevice>().graphicsMemorySize));
}

void render_test_overlay::onGui() {
    auto& eng = engine::Engine::current();
    auto& screen = eng.service<engine::Screen>();
    OverlayLayout l = layout(screen.width(), screen.height());
    eng.service<engine::ImmediateGui>().label(l.rect, overlayText(smoothed_delta_time), l.style);
}

}  // namespace game
