// The tables of the game state, in declaration order. The game-state component derives from this
// struct; constructing it builds the fixed data at once: first the car catalogue (with the empty
// per-car tuning and wheel tables), then the map and config tables. Every table keeps insertion
// order, which the garage and the save file rely on.
#pragma once
#include <cstdint>
#include <string>

#include "engine/core/math.h"
#include "game/common/ordered_map.h"
#include "game/state/catalogue.h"
#include "game/state/locations.h"

namespace game {

struct coreTables {
    /// Builds the catalogue, then the map and config tables.
    coreTables() {
        fillCarCatalogue(*this);
        fillLocationTables(*this);
    }

    // Catalogue, keyed by car key (all 98 keys).
    OrderedMap<std::string> car_name;          ///< display name of the base car
    OrderedMap<std::int32_t> horse_power;      ///< engine power, horsepower
    OrderedMap<std::int32_t> torque;           ///< peak torque, newton-metres
    OrderedMap<std::int32_t> weight;           ///< mass, kilograms
    OrderedMap<std::string> wheel_drive;       ///< driven wheels: "RWD", "FWD" or "AWD"
    OrderedMap<std::int32_t> car_price;        ///< price of the variant, credits
    OrderedMap<bool> purchased_cars;           ///< the player owns the variant

    // Per-car tuning, keyed by car key; empty until the start-up load fills them.
    OrderedMap<engine::Vector3> frontTrackWidth_Data;    ///< local position of the front-left wheel, metres
    OrderedMap<engine::Vector3> rearTrackWidth_Data;     ///< local position of the rear-left wheel, metres
    OrderedMap<float> frontSuspensionsDistance_Data;     ///< front suspension travel, metres
    OrderedMap<float> rearSuspensionsDistance_Data;      ///< rear suspension travel, metres
    OrderedMap<float> frontCamberAngle_Data;             ///< front camber, degrees
    OrderedMap<float> rearCamberAngle_Data;              ///< rear camber, degrees
    OrderedMap<float> frontSuspensionsSpring_Data;       ///< front spring rate, N/m
    OrderedMap<float> rearSuspensionsSpring_Data;        ///< rear spring rate, N/m
    OrderedMap<float> frontSuspensionsDamping_Data;      ///< front damper rate, N·s/m
    OrderedMap<float> rearSuspensionsDamping_Data;       ///< rear damper rate, N·s/m
    OrderedMap<float> brakeTorque_Data;                  ///< brake torque, N·m
    OrderedMap<float> maxSteerAngle_Data;                ///< maximum steering angle, degrees
    OrderedMap<float> steeringSensetivity_Data;          ///< steering sensitivity
    OrderedMap<float> antiRollFrontHorizontal_Data;      ///< front anti-roll force, N
    OrderedMap<float> antiRollRearHorizontal_Data;       ///< rear anti-roll force, N

    // Per-car paint and wheels, keyed by car key.
    OrderedMap<std::string> carColors_Data;          ///< body paint name (catalogue default until loaded)
    OrderedMap<std::string> wheelsOnCars_Data;       ///< wheel set name; empty until the start-up load
    OrderedMap<std::string> wheelsColorOnCars_Data;  ///< rim paint name (catalogue default until loaded)

    // Maps, keyed by map display name, in map order.
    OrderedMap<std::int32_t> map_name_cost;  ///< unlock price, credits
    OrderedMap<bool> purchased_maps;         ///< the player owns the map

    // FUJI MOUNT configs, keyed by config name in config-index order.
    OrderedMap<std::string> fuji_mount_configs_time;        ///< place times "t1,t2,t3", seconds (timed configs)
    OrderedMap<std::string> fuji_mount_prize_reward;        ///< prizes "p1,p2,p3", credits (timed configs)
    OrderedMap<std::int32_t> fuji_mount_configs_cost;       ///< price, credits
    OrderedMap<bool> fuji_mount_purchased_configs;          ///< the player owns the config
    OrderedMap<engine::Vector3> fuji_mount_configs_position;    ///< spawn position, metres
    OrderedMap<engine::Quaternion> fuji_mount_configs_rotation; ///< spawn rotation
    OrderedMap<std::string> fuji_mount_allowed_colliders;   ///< allowed segment indices (timed configs)

    // TRAINING BASE: free ride only.
    OrderedMap<engine::Vector3> training_base_configs_position;    ///< spawn position, metres
    OrderedMap<engine::Quaternion> training_base_configs_rotation; ///< spawn rotation

    // RAVIK CITY configs.
    OrderedMap<std::string> ravik_city_configs_time;        ///< place times "t1,t2,t3", seconds (timed configs)
    OrderedMap<std::string> ravik_city_prize_reward;        ///< prizes "p1,p2,p3", credits (timed configs)
    OrderedMap<std::int32_t> ravik_city_configs_cost;       ///< price, credits
    OrderedMap<bool> ravik_city_purchased_configs;          ///< the player owns the config
    OrderedMap<engine::Vector3> ravik_city_configs_position;    ///< spawn position, metres
    OrderedMap<engine::Quaternion> ravik_city_configs_rotation; ///< spawn rotation
    OrderedMap<std::string> ravik_city_allowed_colliders;   ///< allowed segment indices (timed configs)

    // VELOCITY HILL configs.
    OrderedMap<std::string> velocity_hill_configs_time;        ///< place times "t1,t2,t3", seconds (timed configs)
    OrderedMap<std::string> velocity_hill_prize_reward;        ///< prizes "p1,p2,p3", credits (timed configs)
    OrderedMap<std::int32_t> velocity_hill_configs_cost;       ///< price, credits
    OrderedMap<bool> velocity_hill_purchased_configs;          ///< the player owns the config
    OrderedMap<engine::Vector3> velocity_hill_configs_position;    ///< spawn position, metres
    OrderedMap<engine::Quaternion> velocity_hill_configs_rotation; ///< spawn rotation
    OrderedMap<std::string> velocity_hill_allowed_colliders;   ///< allowed segment indices (timed configs)

    // DRIFT SCHOOL: free ride and the two tickets.
    OrderedMap<std::int32_t> driftSchool_configs_cost;           ///< price, credits
    OrderedMap<bool> driftSchool_purchased_configs;              ///< the player owns the ticket
    OrderedMap<engine::Vector3> driftSchool_configs_position;    ///< spawn position, metres
    OrderedMap<engine::Quaternion> driftSchool_configs_rotation; ///< spawn rotation
};

}  // namespace game
