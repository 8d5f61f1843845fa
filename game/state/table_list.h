// Every table of the game state by name, in declaration order: one list that the state dump (and
// anything else that walks the tables by name) expands instead of repeating the names.
#pragma once

// Expands a caller's macro X once per table name, so code can handle tables of different value
// types without a loop over them. The names are bare tokens: the state dump uses each both as text
// and as a member of core, so X(torque) becomes tables["torque"] = tableJson(s.torque);. A name
// that is not a member therefore stops the dump from compiling, while a table left out here is
// simply absent from it. The order here is the order in the dump. Entries have no separators, so X
// must bring its own semicolon, and each line but the last needs its trailing backslash.
#define GAME_CORE_TABLES(X)                                                                                  \
    X(car_name) X(horse_power) X(torque) X(weight) X(wheel_drive) X(car_price) X(purchased_cars)             \
    X(frontTrackWidth_Data) X(rearTrackWidth_Data) X(frontSuspensionsDistance_Data)                          \
    X(rearSuspensionsDistance_Data) X(frontCamberAngle_Data) X(rearCamberAngle_Data)                         \
    X(frontSuspensionsSpring_Data) X(rearSuspensionsSpring_Data) X(frontSuspensionsDamping_Data)             \
    X(rearSuspensionsDamping_Data) X(brakeTorque_Data) X(maxSteerAngle_Data) X(steeringSensetivity_Data)     \
    X(antiRollFrontHorizontal_Data) X(antiRollRearHorizontal_Data) X(carColors_Data) X(wheelsOnCars_Data)    \
    X(wheelsColorOnCars_Data) X(map_name_cost) X(purchased_maps)                                             \
    X(fuji_mount_configs_time) X(fuji_mount_prize_reward) X(fuji_mount_configs_cost)                         \
    X(fuji_mount_purchased_configs) X(fuji_mount_configs_position) X(fuji_mount_configs_rotation)            \
    X(fuji_mount_allowed_colliders) X(training_base_configs_position) X(training_base_configs_rotation)       \
    X(ravik_city_configs_time) X(ravik_city_prize_reward) X(ravik_city_configs_cost)                         \
    X(ravik_city_purchased_configs) X(ravik_city_configs_position) X(ravik_city_configs_rotation)            \
    X(ravik_city_allowed_colliders) X(velocity_hill_configs_time) X(velocity_hill_prize_reward)              \
    X(velocity_hill_configs_cost) X(velocity_hill_purchased_configs) X(velocity_hill_configs_position)       \
    X(velocity_hill_configs_rotation) X(velocity_hill_allowed_colliders) X(driftSchool_configs_cost)         \
    X(driftSchool_purchased_configs) X(driftSchool_configs_position) X(driftSchool_configs_rotation)
