// The on-screen hold buttons of the driving controls and the handbrake lever graphic. A hold
// button reads 1 from the moment a finger goes down on it until that finger is lifted.
#pragma once
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/ui/pointer_events.h"

namespace game {

class bttn_pressed : public engine::Component, public engine::PointerDownHandler, public engine::PointerUpHandler {
public:
    /// 1 while held, else 0; the driving controls may set it back to 0.
    float input = 0;
    /// A finger went down on the button: input 1.
    void onPointerDown(const engine::PointerEventData& e) override;
    /// The finger was lifted: input 0.
    void onPointerUp(const engine::PointerEventData& e) override;
};

class uiHandbrake : public engine::Component, public engine::PointerDownHandler, public engine::PointerUpHandler {
public:
    /// World rotation of the lever while released: Euler (0, 0, 0).
    engine::Quaternion releasedRotation = engine::Quaternion::euler(0, 0, 0);
    /// World rotation of the lever while pressed: Euler (0, 0, -7), -7 degrees about z.
    engine::Quaternion pressedRotation = engine::Quaternion::euler(0, 0, -7);
    /// A finger went down on the lever: it tilts to pressedRotation (absolute, whatever the parent).
    void onPointerDown(const engine::PointerEventData& e) override;
    /// The finger was lifted: back to releasedRotation.
    void onPointerUp(const engine::PointerEventData& e) override;
};

}  // namespace game
