/*
 * Derives one tuning record for each catalogue key from a base car's stock values and a stage
 * rule. The rules are parsed first, then the base list is checked against the catalogue, and only
 * then are records built, base by base. Each record points at wheel and paint presets held by the
 * store, so those must be registered beforehand and must outlive the records. JSON errors leave as
 * std::runtime_error.
 */
#include "content/cars/factory_records.h"

#include <cmath>
#include <set>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "content/cars/record_json.h"
#include "game/common/car_key.h"
#include "game/state/catalogue.h"

namespace content {

using game::carVariant;
using game::findCatalogueEntry;
using game::kDriftMode;
using game::kRacingMode;
using game::catalogueBase;
using game::carCatalogue;
using game::keysOfBase;
using game::parseCarKey;

namespace {

// How one stage of one mode differs from the stock car.
struct stageRule {
    // The defaults are neutral, 0 for what is added and 1 for what is multiplied, so a
    // default-made rule leaves the stock values as they are apart from rounding.
    double trackWidth = 0;          // metres added to |x| of both axles
    double suspensionsDistance = 0; // metres added to both axles' travel
    double frontCamberAngle = 0;    // degrees added
    double rearCamberAngle = 0;     // degrees added
    double springFactor = 1;
    double dampingFactor = 1;
    double antiRollFactor = 1;
    double brakeTorqueFactor = 1;
    double maxSteerAngle = 0;       // degrees added
    double steeringSensetivity = 0; // added
};

// Every field is read with at(), so a rule that leaves one out throws instead of silently counting
// as neutral.
stageRule ruleFromJson(const nlohmann::json& j) {
    stageRule r;
    r.trackWidth = j.at("trackWidth").get<double>();
    r.suspensionsDistance = j.at("suspensionsDistance").get<double>();
    r.frontCamberAngle = j.at("frontCamberAngle").get<double>();
    r.rearCamberAngle = j.at("rearCamberAngle").get<double>();
    r.springFactor = j.at("springFactor").get<double>();
    r.dampingFactor = j.at("dampingFactor").get<double>();
    r.antiRollFactor = j.at("antiRollFactor").get<double>();
    r.brakeTorqueFactor = j.at("brakeTorqueFactor").get<double>();
    r.maxSteerAngle = j.at("maxSteerAngle").get<double>();
    r.steeringSensetivity = j.at("steeringSensetivity").get<double>();
    return r;
}

// Rounds to the nearest multiple of step, halves away from zero: 12.34 with step 0.1 becomes
// 123.4, then 123, then 12.3. The work is done in double and narrowed to float once, at the end.
float roundTo(double v, double step) { return static_cast<float>(std::round(v / step) * step); }

// The left wheel's position: x always negative, as the workshop stores it.
engine::Vector3 trackFrom(const nlohmann::json& v, double widen) {
    // The length is checked first because indexing a const JSON array past its end is undefined.
    if (!v.is_array() || v.size() != 3) throw std::runtime_error("a track width needs three numbers");
    // Taking the magnitude first makes widening move the wheel outward whichever sign the data
    // uses: 0.76 or -0.76 widened by 0.02 both give -0.78. Height and fore-aft position pass
    // through unrounded.
    return {-roundTo(std::abs(v[0].get<double>()) + widen, 0.001), v[1].get<float>(), v[2].get<float>()};
}

// The result refers into `bases`, so the caller must keep that JSON alive while using it. A linear
// search returns the first match.
const nlohmann::json& baseData(const nlohmann::json& bases, std::string_view base) {
    for (const nlohmann::json& b : bases)
        if (b.at("base").get<std::string>() == base) return b;
    throw std::runtime_error("no factory tuning for the car " + std::string(base));
}

std::shared_ptr<game::carDefaultParameters> buildRecord(const std::string& key, const carVariant& v, const nlohmann::json& b,
                                                  const stageRule& r, const engine::Resources& store) {
    auto rec = std::make_shared<game::carDefaultParameters>();
    rec->carName = key;
    rec->name = key;
    rec->frontTrackWidth = trackFrom(b.at("frontTrackWidth"), r.trackWidth);
    rec->rearTrackWidth = trackFrom(b.at("rearTrackWidth"), r.trackWidth);
    auto num = [&](const char* field) { return b.at(field).get<double>(); };
    rec->frontSuspensionsDistance = roundTo(num("frontSuspensionsDistance") + r.suspensionsDistance, 0.001);
    rec->rearSuspensionsDistance = roundTo(num("rearSuspensionsDistance") + r.suspensionsDistance, 0.001);
    rec->frontCamberAngle = roundTo(num("frontCamberAngle") + r.frontCamberAngle, 0.1);
    rec->rearCamberAngle = roundTo(num("rearCamberAngle") + r.rearCamberAngle, 0.1);
    rec->frontSpring = roundTo(num("frontSpring") * r.springFactor, 10);
    rec->rearSpring = roundTo(num("rearSpring") * r.springFactor, 10);
    rec->frontDamping = roundTo(num("frontDamping") * r.dampingFactor, 10);
    rec->rearDamping = roundTo(num("rearDamping") * r.dampingFactor, 10);
    rec->maxSteerAngle = roundTo(num("maxSteerAngle") + r.maxSteerAngle, 0.1);
    rec->steeringSensetivity = roundTo(num("steeringSensetivity") + r.steeringSensetivity, 0.01);
    rec->antiRollFrontHorizontal = roundTo(num("antiRollFrontHorizontal") * r.antiRollFactor, 10);
    rec->antiRollRearHorizontal = roundTo(num("antiRollRearHorizontal") * r.antiRollFactor, 10);
    rec->maxBrakeTorque = roundTo(num("maxBrakeTorque") * r.brakeTorqueFactor, 10);
    // The wheel set depends on the mode alone, so all three stages of a mode share one set, while
    // stage 0 reads the "stock" entry.
    const std::string wheels = b.at("wheels").at(v.stage == 0 ? std::string("stock") : v.mode).get<std::string>();
    // The record keeps a plain pointer to the preset and does not own it.
    rec->currentWheels = &wheelPresetByName(store, wheels);
    // The catalogue lookup is dereferenced directly, so `key` must be a catalogue key; the caller
    // takes its keys from keysOfBase.
    rec->currentWheelsColor = &paintPresetByName(store, std::string(findCatalogueEntry(key)->rimPaint));
    // The camera fields are optional: one that is absent keeps the default of
    // carDefaultParameters, whereas the tuning fields above must be present.
    if (b.contains("cameraDistance")) rec->cameraDistance = b.at("cameraDistance").get<float>();
    if (b.contains("cameraHeight")) rec->cameraHeight = b.at("cameraHeight").get<float>();
    if (b.contains("cameraPitchAngle")) rec->cameraPitchAngle = b.at("cameraPitchAngle").get<float>();
    return rec;
}

std::vector<stageRule> rulesOf(const nlohmann::json& tuning, std::string_view mode) {
    const nlohmann::json& list = tuning.at("stageRules").at(std::string(mode));
    // Exactly three rules are required because buildFactoryRecords indexes this list with stage -
    // 1 and no further check.
    if (!list.is_array() || list.size() != 3)
        throw std::runtime_error("factory tuning needs three stage rules for " + std::string(mode));
    std::vector<stageRule> rules;
    for (const nlohmann::json& r : list) rules.push_back(ruleFromJson(r));
    return rules;
}

}  // namespace

std::vector<std::shared_ptr<game::carDefaultParameters>> buildFactoryRecords(const nlohmann::json& tuning,
                                                                       const engine::Resources& store) {
    try {
        const std::vector<stageRule> drift = rulesOf(tuning, kDriftMode);
        const std::vector<stageRule> racing = rulesOf(tuning, kRacingMode);
        const nlohmann::json& bases = tuning.at("bases");

        // These checks run before any record is built because the building loop would not notice
        // either mistake: baseData stops at the first match, so a second entry would be ignored,
        // and an entry for an unknown car would never be looked up.
        std::set<std::string> seen;
        for (const nlohmann::json& baseTuning : bases) {
            const std::string base = baseTuning.at("base").get<std::string>();
            if (!seen.insert(base).second) throw std::runtime_error("factory tuning names the car " + base + " twice");
            if (!findCatalogueEntry(base)) throw std::runtime_error("factory tuning for a car not in the catalogue: " + base);
        }

        std::vector<std::shared_ptr<game::carDefaultParameters>> records;
        // The catalogue drives the loop, so the order of the records does not depend on the order
        // of the data, and a base without tuning makes baseData throw.
        for (const catalogueBase& car : carCatalogue()) {
            const nlohmann::json& baseTuning = baseData(bases, car.key);
            for (const std::string& key : keysOfBase(car.key)) {
                const carVariant variant = *parseCarKey(key);
                // Must be declared before `rule`, which may refer to it for the rest of the
                // iteration.
                const stageRule stock;
                // Stages count from 1 and the lists from 0, so drift stage 2 takes drift[1]. Any
                // tuned mode other than drift takes the racing list.
                const stageRule& rule = variant.stage == 0 ? stock : (variant.mode == kDriftMode ? drift : racing)[variant.stage - 1];
                records.push_back(buildRecord(key, variant, baseTuning, rule, store));
            }
        }
        return records;
    } catch (const nlohmann::json::exception& e) {
        throw std::runtime_error(std::string("factory tuning: ") + e.what());
    }
}

}  // namespace content
