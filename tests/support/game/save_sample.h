// A save file's worth of realistic values, shaped as the game writes them: 98 car keys (14 bases,
// each with three drift and three racing stages), the 17 game-data keys and the 18 per-car tables
// in the order of the pause save, and the three marker keys. Shared by the corpus, the fuzz seeds
// and the benchmark so that they all measure and exercise files like a player's.
#pragma once
#include <string>
#include <vector>

#include "game/state/save_file.h"

namespace save_sample {

/// Password of the test files, the corpus and the fuzz target; the build's own password is never
/// needed to test the format.
inline const std::string kPassword = "0123456789abcdefghijklmnopqrstuv";

/// 98 car keys: "carN" and "carN_stage_S_drift" / "carN_stage_S_racing" for S = 1..3.
inline std::vector<std::string> carKeys() {
    std::vector<std::string> keys;
    for (int car = 1; car <= 14; ++car) {
        std::string base = "car" + std::to_string(car);
        keys.push_back(base);
        for (const char* mode : {"drift", "racing"})
            for (int stage = 1; stage <= 3; ++stage)
                keys.push_back(base + "_stage_" + std::to_string(stage) + "_" + mode);
    }
    return keys;
}

/// A table over every car key with values from `value(index)`.
template <typename V, typename F>
game::OrderedMap<V> perCar(F value) {
    game::OrderedMap<V> table;
    auto keys = carKeys();
    for (std::size_t i = 0; i < keys.size(); ++i) table.set(keys[i], value(static_cast<int>(i)));
    return table;
}

/// The 35 saves of a pause: 17 game-data keys, then 18 per-car tables.
inline game::SaveEntries pauseSave() {
    game::OrderedMap<bool> maps;
    for (const char* m : {"FUJI MOUNT", "TRAINING BASE", "RAVIK CITY", "VELOCITY HILL", "DRIFT SCHOOL"})
        maps.set(m, maps.size() < 2);
    auto configs = [](int n) {
        game::OrderedMap<bool> t;
        t.set("freeRide", true);
        for (int i = 1; i <= n; ++i) {
            t.set("config_" + std::to_string(i), i == 1);
            t.set("config_" + std::to_string(i) + "_rev", false);
        }
        return t;
    };
    game::OrderedMap<bool> school;
    school.set("freeRide", true);
    school.set("creditsForDrift_20", false);
    school.set("creditsForDrift_7", false);

    game::SaveEntries e = {
        {"wallet", std::int32_t{25000}},
        {"current_car", std::string("car1")},
        {"purchased_cars", perCar<bool>([](int i) { return i == 0; })},
        {"purchased_maps", maps},
        {"fuji_mount_purchased_configs", configs(3)},
        {"ravik_city_purchased_configs", configs(4)},
        {"velocity_hill_purchased_configs", configs(2)},
        {"driftSchool_purchased_configs", school},
        {"isGyro", false},
        {"isUiButtons", true},
        {"isAutomaticGear", true},
        {"graphicsQualityLevel", std::string("high")},
        {"screenPercentRes", std::int32_t{80}},
        {"treesValue", std::string("medium")},
        {"frameRate", std::int32_t{60}},
        {"generalVolume", 1.0f},
        {"gyroSensetive", 1.35f},
    };
    auto track = [](float sign) {
        return perCar<engine::Vector3>([sign](int i) { return engine::Vector3{sign * (0.78f + 0.01f * static_cast<float>(i % 7)), 0, 1.35f}; });
    };
    e.emplace_back("frontTrackWidth_Data", track(1));
    e.emplace_back("rearTrackWidth_Data", track(-1));
    const char* floats[] = {"frontSuspensionsDistance_Data", "rearSuspensionsDistance_Data", "frontCamberAngle_Data",
                            "rearCamberAngle_Data", "frontSuspensionsSpring_Data", "rearSuspensionsSpring_Data",
                            "frontSuspensionsDamping_Data", "rearSuspensionsDamping_Data", "brakeTorque_Data",
                            "maxSteerAngle_Data", "steeringSensetivity_Data", "antiRollFrontHorizontal_Data",
                            "antiRollRearHorizontal_Data"};
    float scale = 0.1f;
    for (const char* key : floats) {
        e.emplace_back(key, perCar<float>([scale](int i) { return scale * static_cast<float>(1 + i % 11) + 0.35f; }));
        scale *= 3.7f;  // spans tenths up to tens of thousands, as springs and torques do
    }
    e.emplace_back("carColors_Data", perCar<std::string>([](int i) { return "paint " + std::to_string(i % 9); }));
    e.emplace_back("wheelsOnCars_Data", perCar<std::string>([](int i) { return "wheels/" + std::to_string(i % 5); }));
    e.emplace_back("wheelsColorOnCars_Data", perCar<std::string>([](int) { return std::string("\xE2\x80\x9C" "chrome\xE2\x80\x9D"); }));
    return e;
}

/// The marker keys a completed first start and first fill leave in the file.
inline game::SaveEntries markers() {
    return {{"buildVersion", std::int32_t{10003}}, {"itsFirstStart", false}, {"generalCarSettings_isSet", true}};
}

}  // namespace save_sample
