// The game state: one component on the persistent object "core", the only owner of the player's
// progress and of the fixed catalogue. Other components read and write its fields in memory.
#pragma once
#include <cstdint>
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/resources.h"
#include "game/state/core_tables.h"

namespace game {

/// The display's resolution as the platform reports it.
struct screenResolution {
    std::int32_t width = 0;        ///< pixels
    std::int32_t height = 0;       ///< pixels
    std::int32_t refreshRate = 0;  ///< hertz
};

class core : public engine::Component, public coreTables {
public:
    // Instance fields, in declaration order.
    std::int32_t wallet = 0;                 ///< the player's credits
    std::string current_car = "hachiroku";   ///< car key of the chosen car
    std::string visible_car;                 ///< car key of the car template that woke last
    std::string selected_map;                ///< display name of the map of the next run
    std::string selected_config;             ///< config name of the next run
    // Class-wide fields.
    static bool is_garage;                   ///< the garage is the current scene
    static bool isGyro;                      ///< steering by tilt
    static bool isUiButtons;                 ///< steering by on-screen buttons
    static bool isAutomaticGear;             ///< automatic gearbox
    static bool isSpecialCar;                ///< the next run spawns the special car
    static std::string specialCarName;       ///< template name under "SpecialCars/"
    static std::string graphicsQualityLevel; ///< "low", "medium", "high" or "ultra"
    static std::string treesValue;           ///< tree density level of the locations
    static std::int32_t frameRate;           ///< target frame rate, frames per second
    float generalVolume = 1.0f;              ///< master volume, 0..1
    float gyroSensetive = 1.35f;             ///< tilt steering sensitivity
    static screenResolution currentResolution; ///< the display's resolution when the state woke
    std::int32_t screenPercentRes = 80;      ///< render resolution, percent of currentResolution
    bool isCarTestDrive = false;             ///< the next run is a test drive of testDriveCarName
    std::string testDriveCarName;            ///< car key of the test-drive car
    std::int32_t buildVersion = 10003;       ///< build version of the save layout
    static engine::Ref<core> instance;       ///< cache of the instance accessor
    std::string saveFileName = "save.kx3";   ///< save file in the persistent data folder

    /// The game state: the cached one, else found by type (null while none exists).
    static core* Instance();
    /// Template of a car key ("Cars/<base>/<key>"), or null.
    static const engine::Template* get_car(const std::string& carKey);
    /// Template at "SpecialCars/<name>", or null.
    static const engine::Template* get_special_car(const std::string& name);

    /// Records itself as the instance and the display's resolution, then loads the save.
    void awake() override;
    /// Saves everything when the application is paused.
    void onApplicationPause(bool paused) override;
    /// Saves everything when the application quits.
    void onApplicationQuit() override;

    /// Puts the class-wide fields back to their defaults (tests).
    static void resetStatics();
};

}  // namespace game
