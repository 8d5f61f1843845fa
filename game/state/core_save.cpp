// The save schema of the game state: the keys it writes, in what order, and the start-up load.
//
// Every key is its own save operation, each replacing the whole file, so the write orders decide
// what a process killed half-way leaves behind: a marker key ("itsFirstStart",
// "generalCarSettings_isSet") is written only after everything it vouches for, and a start that
// finds a marker missing repeats that step.
//
// Stored progress is never replaced by defaults or empty tables:
// - before the first read the store checks the file; a damaged one is set aside (never deleted)
//   and its backup, the last file that read whole, takes its place when there is one;
// - a key that is missing or whose value does not read is taken from the backup, and keeps its
//   field's default only when the backup has no value for it either; the load goes on with the
//   next key (the file is first copied aside, and the backup is kept for the rest of the launch);
// - a table goes entry by entry: an entry that does not read comes from the backup's table, else
//   from the factory record of that car (a per-car table stored empty counts as unreadable), and
//   an empty per-car table is never written;
// - a marker key taken from the backup is written back at once, as the game writes it nowhere
//   else, so that the next start reads the file whole;
// - a file of another build is copied aside, loaded as far as it reads and then marked as this
//   build's, so its progress is kept instead of discarded at every start.
// Log lines name keys and paths only; the password never reaches the log.
#include <set>
#include <stdexcept>
#include <type_traits>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/quit_status.h"
#include "engine/platform/save_password.h"
#include "engine/render/screen.h"
#include "engine/vehicle/vehicle_global_settings.h"
#include "game/state/core.h"
#include "game/state/loaded_values.h"
#include "game/state/parameter_records.h"
#include "game/state/preset_paths.h"
#include "game/state/save_fallback.h"
#include "game/state/setting_effects.h"

namespace game {

namespace {

/// Build version of the save layout this build writes.
constexpr std::int32_t kBuildVersion = 10003;
/// Credits of a first start.
constexpr std::int32_t kFirstStartWallet = 25000;

// The 17 game-data keys in the order saveData writes and the start-up load reads them.
template <typename F>
void forEachGameDataKey(core& c, F&& f) {
    f("wallet", c.wallet);
    f("current_car", c.current_car);
    f("purchased_cars", c.purchased_cars);
    f("purchased_maps", c.purchased_maps);
    f("fuji_mount_purchased_configs", c.fuji_mount_purchased_configs);
    f("ravik_city_purchased_configs", c.ravik_city_purchased_configs);
    f("velocity_hill_purchased_configs", c.velocity_hill_purchased_configs);
    f("driftSchool_purchased_configs", c.driftSchool_purchased_configs);
    f("isGyro", core::isGyro);
    f("isUiButtons", core::isUiButtons);
    f("isAutomaticGear", core::isAutomaticGear);
    f("graphicsQualityLevel", core::graphicsQualityLevel);
    f("screenPercentRes", c.screenPercentRes);
    f("treesValue", core::treesValue);
    f("frameRate", core::frameRate);
    f("generalVolume", c.generalVolume);
    f("gyroSensetive", c.gyroSensetive);
}

// The paint tables have no factory value: they keep the catalogue's starting paints.
struct noFactoryValue {};

const std::string& wheelNameOf(const carDefaultParameters& r) {
    if (!r.currentWheels) throw std::runtime_error("factory record " + r.carName + " names no wheel set");
    return r.currentWheels->wheelName;
}

// The 18 per-car tables in the order saveCarsSettings writes and loadCarsSettings reads them, each
// with the factory record's value that first fills it.
template <typename F>
void forEachPerCarTable(coreTables& c, F&& f) {
    using R = const carDefaultParameters&;
    f("frontTrackWidth_Data", c.frontTrackWidth_Data, [](R r) { return r.frontTrackWidth; });
    f("rearTrackWidth_Data", c.rearTrackWidth_Data, [](R r) { return r.rearTrackWidth; });
    f("frontSuspensionsDistance_Data", c.frontSuspensionsDistance_Data, [](R r) { return r.frontSuspensionsDistance; });
    f("rearSuspensionsDistance_Data", c.rearSuspensionsDistance_Data, [](R r) { return r.rearSuspensionsDistance; });
    f("frontCamberAngle_Data", c.frontCamberAngle_Data, [](R r) { return r.frontCamberAngle; });
    f("rearCamberAngle_Data", c.rearCamberAngle_Data, [](R r) { return r.rearCamberAngle; });
    f("frontSuspensionsSpring_Data", c.frontSuspensionsSpring_Data, [](R r) { return r.frontSpring; });
    f("rearSuspensionsSpring_Data", c.rearSuspensionsSpring_Data, [](R r) { return r.rearSpring; });
    f("frontSuspensionsDamping_Data", c.frontSuspensionsDamping_Data, [](R r) { return r.frontDamping; });
    f("rearSuspensionsDamping_Data", c.rearSuspensionsDamping_Data, [](R r) { return r.rearDamping; });
    f("brakeTorque_Data", c.brakeTorque_Data, [](R r) { return r.maxBrakeTorque; });
    f("maxSteerAngle_Data", c.maxSteerAngle_Data, [](R r) { return r.maxSteerAngle; });
    f("steeringSensetivity_Data", c.steeringSensetivity_Data, [](R r) { return r.steeringSensetivity; });
    f("antiRollFrontHorizontal_Data", c.antiRollFrontHorizontal_Data, [](R r) { return r.antiRollFrontHorizontal; });
    f("antiRollRearHorizontal_Data", c.antiRollRearHorizontal_Data, [](R r) { return r.antiRollRearHorizontal; });
    f("carColors_Data", c.carColors_Data, noFactoryValue{});
    f("wheelsOnCars_Data", c.wheelsOnCars_Data, [](R r) { return wheelNameOf(r); });
    f("wheelsColorOnCars_Data", c.wheelsColorOnCars_Data, noFactoryValue{});
}

template <typename G>
constexpr bool hasFactoryValue = !std::is_same_v<std::decay_t<G>, noFactoryValue>;

// Every factory record, in the order the resource store returns them. An empty folder is a
// content error: filling from it would give empty tables.
std::vector<carDefaultParameters*> factoryRecords() {
    auto records =
        engine::Engine::current().resources().loadAll<carDefaultParameters>(std::string(kFactoryRecordFolder));
    if (records.empty()) throw std::runtime_error("no factory records under '" + std::string(kFactoryRecordFolder) + "'");
    return records;
}

// Adds the factory record's entry to every per-car table that a factory value fills.
void addFactoryEntries(coreTables& t, const carDefaultParameters& record) {
    forEachPerCarTable(t, [&record](const char*, auto& table, auto factory) {
        if constexpr (hasFactoryValue<decltype(factory)>) table.set(record.carName, factory(record));
    });
}

// Checks the loaded per-car tables against those a first start fills. Without factory records
// (a content error logged where the tables were filled) there is nothing to check them against.
// Returns the number of fallbacks.
int checkCarSettingsAgainstFactory(coreTables& state) {
    try {
        coreTables firstStart;
        for (const carDefaultParameters* record : factoryRecords()) addFactoryEntries(firstStart, *record);
        int fallbacks = checkLoadedCarSettings(state, firstStart);
        engine::Resources& resources = engine::Engine::current().resources();
        presetNameRules rules;
        // A paint name without a finish word keeps the paint the car already wears.
        rules.paintKnown = [&resources](const std::string& name) {
            const std::optional<std::string> path = paintPresetPath(name);
            return !path || resources.load<carPaintCore>(*path) != nullptr;
        };
        rules.wheelsKnown = [&resources](const std::string& name) {
            return resources.load<wheelSetup>(wheelPresetPath(name)) != nullptr;
        };
        return fallbacks + checkLoadedPresetNames(state, firstStart, rules);
    } catch (const std::exception& e) {
        engine::logf("load check: the per-car tables are not checked: {}", e.what());
    }
    return 0;
}

// After `fallbacks` values the game could not use: like any other fallback, the file is copied
// aside and the backup kept for the rest of the launch.
void noteCheckFallbacks(SaveStore& store, int fallbacks) {
    if (fallbacks == 0) return;
    const std::string copy = store.noteFallback();
    if (!copy.empty()) engine::logf("save: copied the file aside as '{}'; the backup is kept as it is", copy);
}

// The 18 per-car tables as save entries, in schema order.
SaveEntries perCarEntries(coreTables& c) {
    SaveEntries entries;
    forEachPerCarTable(c, [&entries](const char* key, const auto& table, auto) {
        // The catalogue has 98 cars: an empty table only comes from a load that failed, and
        // writing it would replace what the file holds.
        if (table.empty()) {
            engine::logf("save: '{}' is empty and not written", key);
            return;
        }
        entries.emplace_back(key, SaveValue(table));
    });
    return entries;
}

// True when the save file itself (not its backup) holds `key` with a value that reads as T.
template <typename T>
bool readsInFile(const SaveStore& store, const std::string& key) {
    try {
        (void)store.load<T>(key);
        return true;
    } catch (const SaveKeyMissingError&) {
    } catch (const SaveValueError&) {
    }
    return false;
}

}  // namespace

SaveStore& core::saveStore() {
    if (!saveStore_) throw std::logic_error("the save store is not open: the game state has not loaded");
    return *saveStore_;
}

void core::openSaveStore() {
    saveFolder_.emplace(engine::DataFolder::persistent());
    saveStore_.emplace(*saveFolder_, saveFileName, std::string(engine::savePassword()), saveStoreOptions);
    SaveRecoveryReport report = saveStore_->recover();
    engine::logf("save: {} in '{}'", report.describe(), saveFolder_->root().string());
}

void core::loadGameState() {
    openSaveStore();
    SaveStore& store = saveStore();
    SaveFallbackReader reader(store);
    bool versionRead = true;
    bool firstStartMarkLost = false;
    if (reader.exists("itsFirstStart")) {
        firstStartMarkLost = !readsInFile<bool>(store, "itsFirstStart");
        versionRead = readsInFile<std::int32_t>(store, "buildVersion");
        reader.load("buildVersion", buildVersion);
    } else {
        wallet = kFirstStartWallet;
        saveData();
        store.save("buildVersion", buildVersion);
        // Last, so that its presence means the defaults and the build version are in the file.
        store.save("itsFirstStart", false);
        engine::VehicleGlobalSettings::automaticGear = true;
        applyGraphicsQualitySetting("high");
        applyFrameRateSetting(
            engine::Engine::current().service<engine::Screen>().currentResolution().refreshRate);
        applyRenderResolution(screenPercentRes);
    }

    const bool foreign = buildVersion != kBuildVersion;
    if (foreign) {
        std::string copy = store.copyAside("build-" + std::to_string(buildVersion));
        engine::logf("save: the file was written by build {}; copied aside as '{}'", buildVersion, copy);
    }
    forEachGameDataKey(*this, [&reader](const char* key, auto& field) { reader.load(key, field); });
    noteCheckFallbacks(store, checkLoadedGameData(*this));
    engine::VehicleGlobalSettings::automaticGear = isAutomaticGear;
    applyGraphicsQualitySetting(graphicsQualityLevel);
    applyRenderResolution(screenPercentRes);
    applyFrameRateSetting(frameRate);
    applyVolumeSetting(generalVolume);
    if (foreign || !versionRead) {
        // From now on the file is this build's, and its progress loads at every start.
        buildVersion = kBuildVersion;
        store.save("buildVersion", buildVersion);
    }
    if (firstStartMarkLost) store.save("itsFirstStart", false);

    defineCarDefParamOnStart();
    noteCheckFallbacks(store, checkCarSettingsAgainstFactory(*this));
}

void core::defineCarDefParamOnStart() {
    SaveStore& store = saveStore();
    SaveFallbackReader reader(store);
    if (reader.exists("generalCarSettings_isSet")) {
        const bool markLost = !readsInFile<bool>(store, "generalCarSettings_isSet");
        loadCarsSettings();
        // After the tables are in memory; the next save of the tables writes them behind it.
        if (markLost) store.save("generalCarSettings_isSet", true);
        return;
    }
    std::set<std::string> filled;
    for (const carDefaultParameters* record : factoryRecords()) {
        // A repeated key is a content error; the fill ends here and the mark is not written.
        if (!filled.insert(record->carName).second)
            throw std::runtime_error("two factory records for '" + record->carName + "'");
        addFactoryEntries(*this, *record);
    }
    saveCarsSettings();
    // After the tables, so that its presence means the tables are in the file.
    store.save("generalCarSettings_isSet", true);
    saveData();
}

void core::loadCarsSettings() {
    SaveFallbackReader reader(saveStore());
    std::vector<carDefaultParameters*> records;
    forEachPerCarTable(*this, [&](const char* key, auto& table, auto factory) {
        using Table = std::decay_t<decltype(table)>;
        const Table constructed = table;
        auto defaults = [&]() -> Table {
            if constexpr (hasFactoryValue<decltype(factory)>) {
                if (records.empty()) records = factoryRecords();
                Table fresh;
                for (const carDefaultParameters* record : records) fresh.set(record->carName, factory(*record));
                return fresh;
            } else {
                return constructed;  // the catalogue's starting paints
            }
        };
        // A table that cannot be filled at all stays empty, and saveCarsSettings never writes it.
        reader.loadTable(key, table, std::function<Table()>(defaults), /*emptyIsDamage=*/true);
    });
}

void core::saveData() {
    SaveStore& store = saveStore();
    forEachGameDataKey(*this, [&store](const char* key, const auto& field) { store.save(key, SaveValue(field)); });
}

void core::saveCarsSettings() {
    SaveStore& store = saveStore();
    for (const auto& [key, value] : perCarEntries(*this)) store.save(key, value);
}

void core::saveCarsSettingsAndWallet() {
    SaveEntries entries = perCarEntries(*this);
    entries.emplace_back("wallet", SaveValue(wallet));
    saveStore().saveAll(entries);
}

void core::onApplicationPause(bool paused) {
    if (!paused) return;
    saveData();
    saveCarsSettings();
}

void core::onApplicationQuit() {
    try {
        saveData();
        saveCarsSettings();
    } catch (const std::exception& e) {
        // The process ends after this: the player must learn that the session's progress is lost.
        engine::Engine::current().service<engine::QuitStatus>().fail(std::string("progress not saved: ") + e.what());
        throw;
    }
}

}  // namespace game
