/*
 * Keeps a heading of its own that trails the car's and builds the camera's position and rotation
 * from it. Both lateUpdate() and snap() go through place(), where placed_ decides whether the
 * heading jumps or eases.
 */
#include "engine/vehicle/chase_camera.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/vehicle/player_vehicle_registry.h"
#include "engine/vehicle/vehicle_controller.h"

namespace engine {

GameObject* ChaseCamera::followed() {
    if (GameObject* g = target.get()) return g;
    VehicleController* v = PlayerVehicleRegistry::activePlayerVehicle();
    return v ? &v->gameObject() : nullptr;
}

void ChaseCamera::lateUpdate() { place(Time::deltaTime()); }

void ChaseCamera::snap() {
    placed_ = false;
    place(0);
}

void ChaseCamera::place(float dt) {
    GameObject* car = followed();
    if (!car) return;
    Vector3 f = car->transform().forward();
    // A car pointing straight up or down has no heading on the ground, so the last one is kept.
    float carYaw = std::abs(f.x) + std::abs(f.z) > 1e-6f ? std::atan2(f.x, f.z) * kRad2Deg : yaw_;
    if (!placed_) {
        yaw_ = carYaw;
        placed_ = true;
    } else {
        // The remainder takes the short way round: from 170 to -170 degrees it gives 20, not -340.
        float diff = std::remainder(carYaw - yaw_, 360.0f);
        yaw_ += diff * (1.0f - std::exp(-std::max(headingDamping, 0.0f) * std::max(dt, 0.0f)));
        yaw_ = std::remainder(yaw_, 360.0f);
    }
    float yawRad = yaw_ * kDeg2Rad;
    Vector3 back{std::sin(yawRad), 0, std::cos(yawRad)};
    Vector3 pivot = car->transform().position() + Vector3{0, pivotHeight, 0};
    Vector3 position = pivot - back * distance + Vector3{0, height, 0};
    transform().setPositionAndRotation(position, Quaternion::euler(pitchAngle, yaw_, 0));
}

}  // namespace engine
