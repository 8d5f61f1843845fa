// The parameter records of a car variant as the game state sees them: the eighteen fields that
// the factory record (`carDefaultParameters`, authored with the car content, one per car key) and
// the current record (`generalCarSettings`, in car_setup) share, and the factory record itself,
// which fills the per-car tables of a first start and stands in for an entry that does not read.
#pragma once
#include <string>

#include "engine/core/data_asset.h"
#include "engine/core/math.h"
#include "game/state/car_paint_core.h"
#include "game/state/wheel_setup.h"

namespace game {

/// The eighteen fields both records share, in declaration order.
struct carParameterRecord : engine::DataAsset {
    std::string carName;                   ///< car key of the variant ("hachiroku_stage_1_drift")
    engine::Vector3 frontTrackWidth;       ///< local position of the front-left wheel collider, metres; only |x| counts
    engine::Vector3 rearTrackWidth;        ///< same for the rear-left wheel collider
    float frontSuspensionsDistance = 0;    ///< suspension travel of both front wheels, metres
    float rearSuspensionsDistance = 0;     ///< suspension travel of both rear wheels, metres
    float frontCamberAngle = 0;            ///< camber of both front wheels, degrees
    float rearCamberAngle = 0;             ///< camber of both rear wheels, degrees
    float frontSpring = 0;                 ///< front spring rate, N/m
    float rearSpring = 0;                  ///< rear spring rate, N/m
    float frontDamping = 0;                ///< front damper rate, N·s/m
    float rearDamping = 0;                 ///< rear damper rate, N·s/m
    float maxSteerAngle = 0;               ///< maximum steering angle, degrees
    float steeringSensetivity = 0;         ///< steering sensitivity of the controller
    float antiRollFrontHorizontal = 0;     ///< front anti-roll force, N
    float antiRollRearHorizontal = 0;      ///< rear anti-roll force, N
    float maxBrakeTorque = 0;              ///< brake torque, N·m
    const wheelSetup* currentWheels = nullptr;          ///< fitted wheel set (owned by the resource store)
    const carPaintCore* currentWheelsColor = nullptr;   ///< rim paint shown (owned by the resource store)
};

/// The factory record of one car variant, under "defaultParameters/<carName>".
struct carDefaultParameters : carParameterRecord {
    float cameraDistance = 4.85f;   ///< chase camera distance behind the car, metres
    float cameraHeight = 0.05f;     ///< chase camera height, metres
    float cameraPitchAngle = 12.0f; ///< chase camera pitch, degrees
};

}  // namespace game
