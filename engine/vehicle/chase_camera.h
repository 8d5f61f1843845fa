// The chase camera: keeps its object behind and above a car, looking along the car's heading and
// pitched down. The heading it follows turns toward the car's with a short lag, so a spin does not
// whip the picture round; paused game time freezes it.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {

/// Follows the active player vehicle (or `target`).
class ChaseCamera : public Component {
public:
    float distance = 4.85f;       ///< metres behind the car, along its heading
    float height = 0.05f;         ///< metres above the pivot
    float pitchAngle = 12;        ///< degrees the camera looks down
    float pivotHeight = 1.0f;     ///< metres above the car's origin the camera is placed from
    float headingDamping = 5.0f;  ///< 1/s: how quickly the followed heading catches up
    /// The object followed; empty: the active player vehicle's object.
    Ref<GameObject> target;
    /// Places the camera behind its target.
    void lateUpdate() override;
    /// Jumps to the place behind the target at once (after a restart).
    void snap();

private:
    float yaw_ = 0;  // degrees
    bool placed_ = false;
    GameObject* followed();
    void place(float dt);
};

}  // namespace engine
