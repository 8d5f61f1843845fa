// The dashboard on the dashboard panel: every frame the car's speed, engine speed and gear as
// text, and a bar of nine rev segments.
#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/graphic.h"
#include "game/location/dashboard_text.h"
#include "game/location/vehicle_link.h"

namespace game {

class car_dashboard : public engine::Component {
public:
    engine::Ref<engine::Label> car_speed_text;          ///< speed; renders colour tags
    engine::Ref<engine::Label> car_rpm_text;            ///< engine speed
    engine::Ref<engine::Label> car_gear_text;           ///< gear
    std::vector<engine::Ref<engine::Image>> rpm_lines;  ///< the nine rev segments, lowest first
    engine::Ref<vehicleController> car_controller;     ///< the car shown; found on the first frame
    float max_rpm = 0;                                  ///< the car's maximum engine rpm when found
    float rpm_step = 0;                                 ///< max_rpm / 9: rpm span of one segment
    engine::Color lit_color = kLitColor;                ///< lit segments 1 to 6
    engine::Color unlit_color = kUnlitColor;            ///< unlit segments
    engine::Color red_color = kRedColor;                ///< lit segments 7 to 9

    /// Every frame: finds the car when needed, then the three texts and the rev bar.
    void update() override;
};

}  // namespace game
