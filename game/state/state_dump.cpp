/*
 * Collects the game state into one JSON object and turns it into text or a file. stateJson adds
 * the scalars first, then the listed tables, each converted by tableJson through the toJson
 * overload for its value type. Some scalars are class-wide, so dumps of two core objects in one
 * process show the same values for those. The JSON type keeps insertion order, so the order of the
 * assignments is the order of the text.
 */
#include "game/state/state_dump.h"

#include <fstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "game/state/core.h"
#include "game/state/table_list.h"

namespace game {

namespace {
using json = nlohmann::ordered_json;

json toJson(const std::string& v) { return v; }
json toJson(std::int32_t v) { return v; }
json toJson(bool v) { return v; }
// JSON numbers are held as doubles, so the widened value is what prints: 1.35f appears as
// 1.350000023841858.
json toJson(float v) { return v; }
json toJson(const engine::Vector3& v) { return json::array({v.x, v.y, v.z}); }
json toJson(const engine::Quaternion& q) { return json::array({q.x, q.y, q.z, q.w}); }

template <typename V>
json tableJson(const OrderedMap<V>& t) {
    // Starting from an explicit object makes an empty table print as {}; a default-made value
    // would print as null.
    json o = json::object();
    for (auto& [k, v] : t) o[k] = toJson(v);
    return o;
}
}  // namespace

namespace {
json stateJson(const core& s) {
    json j;
    j["wallet"] = s.wallet;
    j["current_car"] = s.current_car;
    j["visible_car"] = s.visible_car;
    j["selected_map"] = s.selected_map;
    j["selected_config"] = s.selected_config;
    j["is_garage"] = core::is_garage;
    j["isGyro"] = core::isGyro;
    j["isUiButtons"] = core::isUiButtons;
    j["isAutomaticGear"] = core::isAutomaticGear;
    j["isSpecialCar"] = core::isSpecialCar;
    j["specialCarName"] = core::specialCarName;
    j["graphicsQualityLevel"] = core::graphicsQualityLevel;
    j["treesValue"] = core::treesValue;
    j["frameRate"] = core::frameRate;
    j["generalVolume"] = s.generalVolume;
    j["gyroSensetive"] = s.gyroSensetive;
    j["currentResolution"] = json::array({core::currentResolution.width, core::currentResolution.height,
                                          core::currentResolution.refreshRate});
    j["screenPercentRes"] = s.screenPercentRes;
    j["isCarTestDrive"] = s.isCarTestDrive;
    j["testDriveCarName"] = s.testDriveCarName;
    j["buildVersion"] = s.buildVersion;
    j["saveFileName"] = s.saveFileName;
    json tables = json::object();
#define GAME_DUMP_TABLE(name) tables[#name] = tableJson(s.name);
    GAME_CORE_TABLES(GAME_DUMP_TABLE)
#undef GAME_DUMP_TABLE
    j["tables"] = std::move(tables);
    return j;
}
}  // namespace

std::string dumpState(const core& state) { return stateJson(state).dump(2); }

void writeStateFile(const core& state, const std::string& path) {
    std::ofstream out(path, std::ios::trunc);
    // Opening creates a missing file but not a missing folder, so a path into a folder that does
    // not exist ends here.
    if (!out) throw std::runtime_error("cannot write state file '" + path + "'");
    out << dumpState(state) << '\n';
    if (!out) throw std::runtime_error("cannot write state file '" + path + "'");
}

}  // namespace game
