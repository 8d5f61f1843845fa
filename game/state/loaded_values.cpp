#include "game/state/loaded_values.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "game/common/tuning_ranges.h"
#include "game/state/catalogue.h"
#include "game/state/setting_choices.h"

namespace game {

namespace {

// Up to three keys of a list for a log line, with the count of the rest.
std::string someKeys(const std::vector<std::string>& keys) {
    std::string out;
    for (std::size_t i = 0; i < keys.size() && i < 3; ++i) out += (i ? ", '" : "'") + keys[i] + "'";
    if (keys.size() > 3) out += " and " + std::to_string(keys.size() - 3) + " more";
    return out;
}

// Gives `stored` every entry of `reference` it lacks, with the reference's value. A stored entry
// keeps its place; a missing one goes right after the entry that precedes it in the reference, so
// a table that only lost entries gets back exactly the reference's order. With `dropUnknown`,
// entries whose key the reference does not hold are removed. Logs what it changed; returns the
// number of fallbacks (at most two: entries added, entries dropped).
template <typename V>
int completeTable(const char* name, OrderedMap<V>& stored, const OrderedMap<V>& reference, bool dropUnknown) {
    std::vector<std::pair<std::string, V>> entries;
    std::vector<std::string> added, dropped;
    for (const auto& [key, value] : stored) {
        if (dropUnknown && !reference.contains(key)) dropped.push_back(key);
        else entries.emplace_back(key, value);
    }
    std::size_t insertAt = 0;
    for (const auto& [key, value] : reference) {
        // Captured by name: clang before 16 cannot capture a structured binding.
        const std::string& wanted = key;
        auto it = std::find_if(entries.begin(), entries.end(), [&wanted](const auto& e) { return e.first == wanted; });
        if (it != entries.end()) {
            insertAt = static_cast<std::size_t>(it - entries.begin()) + 1;
            continue;
        }
        entries.insert(entries.begin() + static_cast<std::ptrdiff_t>(insertAt), {key, value});
        ++insertAt;
        added.push_back(key);
    }
    if (added.empty() && dropped.empty()) return 0;
    OrderedMap<V> rebuilt;
    for (auto& [key, value] : entries) rebuilt.set(key, std::move(value));
    stored = std::move(rebuilt);
    if (!added.empty())
        engine::logf("load check: '{}' lacked {} of its {} entries ({}); they take their first-start values", name,
                     added.size(), reference.size(), someKeys(added));
    if (!dropped.empty())
        engine::logf("load check: '{}' held {} entries the game does not know ({}); they are dropped", name,
                     dropped.size(), someKeys(dropped));
    return (added.empty() ? 0 : 1) + (dropped.empty() ? 0 : 1);
}

// One setting: when `usable` is false, `field` takes `fallback` and the change is logged.
template <typename T, typename U>
int settle(const char* name, T& field, bool usable, const U& fallback) {
    if (usable) return 0;
    engine::logf("load check: '{}' of {} is not a value the game can use; it takes its default {}", name, field, fallback);
    field = fallback;
    return 1;
}

template <typename A, typename T>
bool oneOf(const A& choices, const T& value) {
    return std::find(choices.begin(), choices.end(), value) != choices.end();
}

bool inRange(float v, float lo, float hi) { return std::isfinite(v) && v >= lo && v <= hi; }

}  // namespace

int checkLoadedGameData(core& state) {
    const coreTables firstStart;
    int fallbacks = 0;
    fallbacks += completeTable("purchased_cars", state.purchased_cars, firstStart.purchased_cars, true);
    fallbacks += completeTable("purchased_maps", state.purchased_maps, firstStart.purchased_maps, true);
    fallbacks += completeTable("fuji_mount_purchased_configs", state.fuji_mount_purchased_configs,
                               firstStart.fuji_mount_purchased_configs, true);
    fallbacks += completeTable("ravik_city_purchased_configs", state.ravik_city_purchased_configs,
                               firstStart.ravik_city_purchased_configs, true);
    fallbacks += completeTable("velocity_hill_purchased_configs", state.velocity_hill_purchased_configs,
                               firstStart.velocity_hill_purchased_configs, true);
    fallbacks += completeTable("driftSchool_purchased_configs", state.driftSchool_purchased_configs,
                               firstStart.driftSchool_purchased_configs, true);

    // The car driven on a location must be one the catalogue has: the first owned car, else the
    // starting car (which a first start owns).
    if (!state.purchased_cars.contains(state.current_car)) {
        std::string owned(kStartingCar);
        for (const auto& [key, isOwned] : state.purchased_cars)
            if (isOwned) {
                owned = key;
                break;
            }
        engine::logf("load check: 'current_car' '{}' is not a car of the catalogue; the game drives '{}'",
                     state.current_car, owned);
        state.current_car = owned;
        ++fallbacks;
    }

    fallbacks += settle("wallet", state.wallet, state.wallet >= 0, 0);
    fallbacks += settle("graphicsQualityLevel", core::graphicsQualityLevel,
                        oneOf(kQualityLevels, std::string_view(core::graphicsQualityLevel)), kDefaultQualityLevel);
    const std::int32_t p = state.screenPercentRes;
    fallbacks += settle("screenPercentRes", state.screenPercentRes,
                        p >= kResolutionPercentMin && p <= kResolutionPercentMax &&
                            (p - kResolutionPercentMin) % kResolutionPercentStep == 0,
                        kDefaultResolutionPercent);
    fallbacks += settle("treesValue", core::treesValue, oneOf(kTreeLevels, std::string_view(core::treesValue)),
                        kDefaultTreeLevel);
    fallbacks += settle("frameRate", core::frameRate, oneOf(kFrameRates, core::frameRate), kDefaultFrameRate);
    fallbacks += settle("generalVolume", state.generalVolume, inRange(state.generalVolume, kVolumeMin, kVolumeMax),
                        kDefaultVolume);
    fallbacks += settle("gyroSensetive", state.gyroSensetive,
                        inRange(state.gyroSensetive, kTiltSensitivityMin, kTiltSensitivityMax), kDefaultTiltSensitivity);
    return fallbacks;
}

namespace {

// A per-car float table with the workshop slider that sets it.
struct tuningTable {
    const char* name;
    OrderedMap<float> coreTables::*table;
    tuningSliderIndex slider;
};

constexpr tuningTable kTuningTables[] = {
    {"frontSuspensionsDistance_Data", &coreTables::frontSuspensionsDistance_Data, kFrontDistanceSlider},
    {"rearSuspensionsDistance_Data", &coreTables::rearSuspensionsDistance_Data, kRearDistanceSlider},
    {"frontCamberAngle_Data", &coreTables::frontCamberAngle_Data, kFrontCamberSlider},
    {"rearCamberAngle_Data", &coreTables::rearCamberAngle_Data, kRearCamberSlider},
    {"frontSuspensionsSpring_Data", &coreTables::frontSuspensionsSpring_Data, kFrontSpringSlider},
    {"rearSuspensionsSpring_Data", &coreTables::rearSuspensionsSpring_Data, kRearSpringSlider},
    {"frontSuspensionsDamping_Data", &coreTables::frontSuspensionsDamping_Data, kFrontDampingSlider},
    {"rearSuspensionsDamping_Data", &coreTables::rearSuspensionsDamping_Data, kRearDampingSlider},
    {"brakeTorque_Data", &coreTables::brakeTorque_Data, kBrakeTorqueSlider},
    {"maxSteerAngle_Data", &coreTables::maxSteerAngle_Data, kMaxSteerAngleSlider},
    {"steeringSensetivity_Data", &coreTables::steeringSensetivity_Data, kSteeringSensetivitySlider},
    {"antiRollFrontHorizontal_Data", &coreTables::antiRollFrontHorizontal_Data, kAntiRollFrontSlider},
    {"antiRollRearHorizontal_Data", &coreTables::antiRollRearHorizontal_Data, kAntiRollRearSlider},
};

// A per-car track-width table (the left wheel's position) with its slider (the outward offset
// from the factory position).
struct trackTable {
    const char* name;
    OrderedMap<engine::Vector3> coreTables::*table;
    tuningSliderIndex slider;
};

constexpr trackTable kTrackTables[] = {
    {"frontTrackWidth_Data", &coreTables::frontTrackWidth_Data, kFrontTrackWidthSlider},
    {"rearTrackWidth_Data", &coreTables::rearTrackWidth_Data, kRearTrackWidthSlider},
};

// Slack for the 7 significant digits the file keeps of a float, relative to the bound.
constexpr float kDigitsSlack = 1e-6f;
// Slack for a wheel position, metres: the stored position and the factory's are both rounded.
constexpr double kPositionSlack = 1e-4;

void logValue(const char* table, const std::string& car, const std::string& was, const std::string& now,
              const std::string& why) {
    engine::logf("load check: '{}' of '{}' is {}, {}; the game uses {}", table, car, was, why, now);
}

// Brings one stored tuning value into [lo, hi] widened by the factory value `f`. Returns 1 when changed.
int settleTuning(const char* table, const std::string& car, float& v, float f, tuningRange range) {
    if (!std::isfinite(v)) {
        logValue(table, car, fmt::format("{}", v), fmt::format("{}", f), "not a number the car can take");
        v = f;
        return 1;
    }
    const float lo = std::min(range.min, f), hi = std::max(range.max, f);
    const float slack = kDigitsSlack * std::max({std::abs(lo), std::abs(hi), 1.0f});
    if (v >= lo - slack && v <= hi + slack) return 0;
    const float clamped = std::clamp(v, lo, hi);
    logValue(table, car, fmt::format("{}", v), fmt::format("{}", clamped),
             fmt::format("outside the workshop's {}..{}", lo, hi));
    v = clamped;
    return 1;
}

// The workshop stores the left wheel at the factory height and length, moved outward by the
// slider's offset; only the size of x counts.
int settleTrack(const char* table, const std::string& car, engine::Vector3& v, const engine::Vector3& f, tuningRange range) {
    engine::Vector3 settled = v;
    for (auto [c, fc] : {std::pair{&settled.y, f.y}, std::pair{&settled.z, f.z}})
        if (!std::isfinite(*c) || std::abs(static_cast<double>(*c) - fc) > kPositionSlack) *c = fc;
    if (!std::isfinite(settled.x)) {
        settled.x = f.x;
    } else {
        const double offset = std::abs(static_cast<double>(settled.x)) - std::abs(static_cast<double>(f.x));
        if (offset < range.min - kPositionSlack || offset > range.max + kPositionSlack)
            settled.x = static_cast<float>(-(std::abs(static_cast<double>(f.x)) + std::clamp<double>(offset, range.min, range.max)));
    }
    auto same = [](float a, float b) { return a == b || (std::isnan(a) && std::isnan(b)); };
    if (same(settled.x, v.x) && same(settled.y, v.y) && same(settled.z, v.z)) return 0;
    auto text = [](const engine::Vector3& p) { return fmt::format("({}, {}, {})", p.x, p.y, p.z); };
    logValue(table, car, text(v), text(settled), "not a wheel place the workshop can set");
    v = settled;
    return 1;
}

}  // namespace

int checkLoadedCarSettings(coreTables& state, const coreTables& firstStart) {
    int fallbacks = 0;
    // Entries missing for a car: every table the car specification and the applier read.
    fallbacks += completeTable("frontTrackWidth_Data", state.frontTrackWidth_Data, firstStart.frontTrackWidth_Data, false);
    fallbacks += completeTable("rearTrackWidth_Data", state.rearTrackWidth_Data, firstStart.rearTrackWidth_Data, false);
    for (const tuningTable& t : kTuningTables) fallbacks += completeTable(t.name, state.*t.table, firstStart.*t.table, false);
    fallbacks += completeTable("carColors_Data", state.carColors_Data, firstStart.carColors_Data, false);
    fallbacks += completeTable("wheelsOnCars_Data", state.wheelsOnCars_Data, firstStart.wheelsOnCars_Data, false);
    fallbacks += completeTable("wheelsColorOnCars_Data", state.wheelsColorOnCars_Data, firstStart.wheelsColorOnCars_Data, false);

    // Values: a key the factory does not know is left alone (nothing looks it up).
    for (const tuningTable& t : kTuningTables) {
        const OrderedMap<float>& factory = firstStart.*t.table;
        for (auto& [car, value] : state.*t.table)
            if (factory.contains(car))
                fallbacks += settleTuning(t.name, car, value, factory.at(car), tuningRangesOf(tuningStageOf(car))[t.slider]);
    }
    for (const trackTable& t : kTrackTables) {
        const OrderedMap<engine::Vector3>& factory = firstStart.*t.table;
        for (auto& [car, value] : state.*t.table)
            if (factory.contains(car))
                fallbacks += settleTrack(t.name, car, value, factory.at(car), tuningRangesOf(tuningStageOf(car))[t.slider]);
    }
    return fallbacks;
}

namespace {

// Replaces each name of `stored` that `known` refuses by the first-start one of the same car.
int settleNames(const char* name, OrderedMap<std::string>& stored, const OrderedMap<std::string>& firstStart,
                const std::function<bool(const std::string&)>& known) {
    int fallbacks = 0;
    for (auto& [car, value] : stored) {
        if (known(value) || !firstStart.contains(car)) continue;
        const std::string& fresh = firstStart.at(car);
        logValue(name, car, "'" + value + "'", "'" + fresh + "'", "a name the car content does not know");
        value = fresh;
        ++fallbacks;
    }
    return fallbacks;
}

}  // namespace

int checkLoadedPresetNames(coreTables& state, const coreTables& firstStart, const presetNameRules& rules) {
    int fallbacks = 0;
    fallbacks += settleNames("carColors_Data", state.carColors_Data, firstStart.carColors_Data, rules.paintKnown);
    fallbacks += settleNames("wheelsOnCars_Data", state.wheelsOnCars_Data, firstStart.wheelsOnCars_Data, rules.wheelsKnown);
    fallbacks += settleNames("wheelsColorOnCars_Data", state.wheelsColorOnCars_Data, firstStart.wheelsColorOnCars_Data,
                             rules.paintKnown);
    return fallbacks;
}

}  // namespace game
