// The driving controls on the on-screen control panel: every frame they write gas, brake,
// steering, neutral and handbrake into the vehicle controller of the car the run spawned, from
// the hold buttons (button steering) or the tilt (tilt steering), and switch the brake lights.
// When the scene starts they place the chase camera from the car's factory record.
#pragma once
#include <cstdint>
#include <memory>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/render/material.h"
#include "engine/ui/rect_transform.h"
#include "game/location/bttn_pressed.h"
#include "game/location/vehicle_link.h"

namespace game {

class car_input : public engine::Component {
public:
    engine::Ref<bttn_pressed> gas_bttn;        ///< hold button of the gas pedal
    engine::Ref<bttn_pressed> brake_bttn;      ///< hold button of the brake pedal
    engine::Ref<bttn_pressed> left_bttn;       ///< hold button for steering left
    engine::Ref<bttn_pressed> right_bttn;      ///< hold button for steering right
    engine::Ref<bttn_pressed> n_gear;          ///< hold button for neutral
    engine::Ref<bttn_pressed> handbrake_bttn;  ///< hold button of the handbrake
    engine::Ref<engine::GameObject> brake;     ///< the brake button's widget (moved by steering mode)
    engine::Ref<engine::GameObject> left;      ///< the steer-left button's widget
    engine::Ref<engine::GameObject> right;     ///< the steer-right button's widget
    engine::Ref<engine::GameObject> gearUp;    ///< the gear-up button's widget
    engine::Ref<engine::GameObject> gearDown;  ///< the gear-down button's widget
    engine::Ref<engine::GameObject> nGear;     ///< the neutral button's widget
    float tilt_steer = 0;                      ///< this frame's accelerometer x times gyro_sensetive
    engine::Ref<vehicleController> car_controller;           ///< the car driven; found on the first frame
    std::shared_ptr<engine::Material> brake_light_material;  ///< the car's own brake-light material
    std::int32_t emission_color_id = 0;        ///< numeric id of "_EmissionColor"
    bool reset_input = false;                  ///< the next frame releases every hold button
    float gyro_sensetive = 0.5f;               ///< tilt sensitivity; the player's setting from the wake on
    engine::Ref<engine::RectTransform> brakeBttnLeftSidePos;   ///< brake button's place in tilt steering
    engine::Ref<engine::RectTransform> brakeBttnRightSidePos;  ///< brake button's place in button steering

    /// Lays the buttons out for the steering mode and gearbox; takes the tilt sensitivity.
    void awake() override;
    /// Sets the chase camera "ZylCamera" from the car's factory record (4, 4, 4 when that fails).
    void start() override;
    /// Writes this frame's inputs into the car.
    void update() override;
    /// Gear-up button: the car shifts up one gear.
    void gearUpBttn();
    /// Gear-down button: the car shifts down one gear.
    void gearDownBttn();

private:
    void applyBrake();
    void findCar();
};

}  // namespace game
