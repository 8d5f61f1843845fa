// The garage's orbit camera: turns the pivot that carries the camera about its vertical axis. A
// horizontal drag gives a spin that coasts out by a fixed share per frame; while nobody drags the
// scene and the garage page is hidden, the view turns slowly by itself.
#pragma once
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace game {

class camera_rotation : public engine::Component {
public:
    float rotationSpeed = 0.05f;  ///< degrees of turn per frame per pixel-per-frame of swipe
    float lerpSpeed = 0.05f;      ///< share of the spin lost per frame, 0..1

    /// Reads the first touch, coasts or idles, then turns the pivot by the spin.
    void update() override;

    /// The current spin: x is the swipe in pixels per frame, y and z stay 0.
    engine::Vector3 spin() const { return swipeVelocity; }

private:
    void decay();
    engine::Vector3 swipeVelocity;  ///< the current spin
};

}  // namespace game
