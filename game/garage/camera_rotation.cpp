/*
 * Turns the camera's pivot once per frame by the sum of a slow idle turn and a spin left by the
 * first finger's drag. The drag sets the spin, every frame shrinks it, and what remains is applied
 * last. The idle turn is scaled by the frame time, while the spin is a fixed angle per frame.
 */
#include "game/garage/camera_rotation.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/engine.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/ui/event_system.h"
#include "game/garage/garage_ui.h"

namespace game {

namespace {
/// Idle turn of the view, degrees per second (negative: clockwise seen from above).
constexpr float kIdleTurnDegreesPerSecond = -4.0f;
}  // namespace

// Moves the spin towards zero by lerpSpeed: at 0.05, 95% is kept. The clamp keeps a setting
// outside 0..1 from growing or reversing the spin.
void camera_rotation::decay() { swipeVelocity = engine::lerp(swipeVelocity, {}, std::clamp(lerpSpeed, 0.0f, 1.0f)); }

void camera_rotation::update() {
    auto& eng = engine::Engine::current();
    const auto& input = eng.service<engine::Input>();
    const auto& events = eng.service<engine::EventSystem>();
    // The count is tested first so that touch 0 is read only when there is one. A finger resting
    // on a widget does not count as touching the scene.
    const bool firstTouchOnScene = input.touchCount() >= 1 && !events.isPointerOverGameObject(input.getTouch(0).fingerId);

    if (input.touchCount() == 1 && firstTouchOnScene) {
        const engine::Touch& t = input.getTouch(0);
        if (t.phase == engine::TouchPhase::Moved) {
            swipeVelocity = {t.deltaPosition.x, 0, 0};
        } else if (t.phase == engine::TouchPhase::Stationary) {
            // A finger held still brakes harder: with the decay below, the spin keeps 0.95 * 0.95,
            // about 90%, per frame.
            decay();
        }
    }

    bool holdStill = firstTouchOnScene;
    // The garage screen is looked up only when no finger holds the scene, so its absence fails
    // only then.
    if (!holdStill) {
        garage_ui* ui = garage_ui::Instance();
        if (!ui) throw std::runtime_error("the orbit camera needs the garage screen");
        holdStill = ui->garage_panel->activeSelf();
    }
    // Runs in drag frames too: a swipe of 20 pixels leaves 19, which turns the pivot by 19 * 0.05
    // = 0.95 degrees.
    decay();
    if (!holdStill) transform().rotate({0, kIdleTurnDegreesPerSecond * eng.deltaTime, 0});

    const engine::Vector3 turn = transform().up() * (swipeVelocity.x * rotationSpeed);
    // Multiplying on the left applies the turn in world axes; normalizing keeps rounding errors
    // from building up over many frames.
    transform().setRotation((engine::Quaternion::euler(turn) * transform().rotation()).normalized());
}

}  // namespace game
