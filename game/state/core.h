// The game state: one component on the persistent object "core", the only owner of the player's
// progress and of the fixed catalogue. Other components read and write its fields in memory.
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/resources.h"
#include "engine/platform/data_folder.h"
#include "game/state/core_tables.h"
#include "game/state/save_file.h"
#include "game/state/setting_choices.h"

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
    float generalVolume = kDefaultVolume;    ///< master volume, 0..1
    float gyroSensetive = kDefaultTiltSensitivity;  ///< tilt steering sensitivity
    static screenResolution currentResolution; ///< the display's resolution when the state woke
    std::int32_t screenPercentRes = kDefaultResolutionPercent;  ///< render resolution, percent of currentResolution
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
    /// Paused (true): writes the game data, then the per-car settings. Resumed: nothing.
    void onApplicationPause(bool paused) override;
    /// Writes the game data, then the per-car settings; a failure is also left for the exit code.
    void onApplicationQuit() override;

    /// The start-up load, once per launch at the wake: checks the file (restoring its backup or
    /// setting a damaged one aside), writes the first-start defaults when the file has none, loads
    /// and applies the game data and settings, then the per-car tables; every loaded value the
    /// game cannot use falls back first (loaded_values.h).
    void loadGameState();
    /// Loads the per-car tables when the file has them; otherwise fills them from the factory
    /// records and writes them, the mark that they exist, and the game data.
    void defineCarDefParamOnStart();
    /// Loads the 18 per-car tables entry by entry; an entry that is missing or does not read comes
    /// from the backup's table, else from the factory records (the paint tables keep the
    /// catalogue's starting paints).
    void loadCarsSettings();
    /// Writes the 17 game-data keys, one save each, in schema order.
    void saveData();
    /// Writes the 18 per-car tables, one save each, in schema order (tuning workshop, purchases).
    void saveCarsSettings();
    /// Writes the 18 per-car tables and the wallet in one replacement of the file: a purchase of
    /// paint or wheels and its price reach the file together.
    void saveCarsSettingsAndWallet();
    /// The save store opened by the start-up load; throws std::logic_error before it.
    SaveStore& saveStore();

    /// Options of the store the next wake opens; only the benchmark switches the fsyncs off.
    static SaveStoreOptions saveStoreOptions;

    /// Puts the class-wide fields back to their defaults (tests).
    static void resetStatics();

private:
    void openSaveStore();

    std::optional<engine::DataFolder> saveFolder_;  // the persistent data folder of this launch
    std::optional<SaveStore> saveStore_;            // the store of `saveFileName` in it
};

}  // namespace game
