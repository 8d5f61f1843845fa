/*
 * Turns the bodies JSON into checked carBody values and finds one by its base key. loadCarBodies
 * reads the file, carBodiesFromJson walks its list, and bodyFromJson reads one entry and then
 * tests its numbers against each other. A value that breaks a rule throws, so a caller gets the
 * whole list or none of it.
 */
#include "content/cars/car_bodies.h"

#include <algorithm>
#include <set>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "content/cars/setup_assets.h"

namespace content {

namespace {

// The test is written !(v > 0) so that a NaN fails too; v <= 0 would let it through.
float positive(const nlohmann::json& list, std::size_t i) {
    const float v = list.at(i).get<float>();
    if (!(v > 0)) throw std::runtime_error("lamp sizes must be positive");
    return v;
}

float positive(const nlohmann::json& b, const char* field) {
    const float v = b.at(field).get<float>();
    if (!(v > 0)) throw std::runtime_error(std::string(field) + " must be positive");
    return v;
}

carBody bodyFromJson(const nlohmann::json& b) {
    carBody c;
    c.base = b.at("base").get<std::string>();
    c.length = positive(b, "length");
    c.width = positive(b, "width");
    c.height = positive(b, "height");
    c.wheelbase = positive(b, "wheelbase");
    c.frontAxle = b.at("frontAxle").get<float>();
    c.frontTrack = positive(b, "frontTrack");
    c.rearTrack = positive(b, "rearTrack");
    c.wheelRadius = positive(b, "wheelRadius");
    c.tyreWidth = positive(b, "tyreWidth");
    c.groundClearance = positive(b, "groundClearance");
    const nlohmann::json& com = b.at("centerOfMass");
    // The size is tested first because operator[] on a const array does not check its bounds.
    if (!com.is_array() || com.size() != 3) throw std::runtime_error("centerOfMass needs three numbers");
    c.centerOfMass = {com[0].get<float>(), com[1].get<float>(), com[2].get<float>()};
    c.hood = positive(b, "hood");
    c.belt = positive(b, "belt");
    c.deck = positive(b, "deck");
    const nlohmann::json& cabin = b.at("cabin");
    if (!cabin.is_array() || cabin.size() != 4) throw std::runtime_error("cabin needs four fractions");
    float last = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        c.cabin[i] = cabin[i].get<float>();
        // The first fraction may be 0, but each later one must be greater than the one before: 0,
        // 0.3, 0.6, 0.9 passes, while 0.3, 0.3 throws.
        if (c.cabin[i] < last || c.cabin[i] > 1 || (i > 0 && c.cabin[i] == last))
            throw std::runtime_error("cabin fractions must rise within 0..1");
        last = c.cabin[i];
    }
    c.roofInset = b.at("roofInset").get<float>();
    // The inset counts on both sides: at width 1.6 an inset of 0.8 would leave no roof and throws.
    if (c.roofInset < 0 || 2 * c.roofInset >= c.width) throw std::runtime_error("roofInset must leave a roof");
    c.noseDrop = b.at("noseDrop").get<float>();
    c.tailDrop = b.at("tailDrop").get<float>();
    c.waist = b.at("waist").get<float>();
    c.tuck = b.at("tuck").get<float>();
    const nlohmann::json& bumpers = b.at("bumpers");
    if (!bumpers.is_array() || bumpers.size() != 2) throw std::runtime_error("bumpers needs two heights");
    for (std::size_t i = 0; i < 2; ++i) c.bumpers[i] = bumpers[i].get<float>();
    const nlohmann::json& lamps = b.at("lamps");
    if (!lamps.is_array() || lamps.size() != 4) throw std::runtime_error("lamps needs four sizes");
    for (std::size_t i = 0; i < 4; ++i) c.lamps[i] = positive(lamps, i);
    // Each end must keep some height above the underside. With hood 0.7 and clearance 0.15,
    // noseDrop must stay below 0.55. The bumper check below relies on this for a range that is not
    // empty.
    if (c.noseDrop < 0 || c.tailDrop < 0 || c.noseDrop >= c.hood - c.groundClearance || c.tailDrop >= c.deck - c.groundClearance)
        throw std::runtime_error("noseDrop and tailDrop must lie between 0 and the ends' height");
    // At width 1.6 the two insets together must stay under 0.4 a side, half of the half width.
    if (c.waist < 0 || c.tuck < 0 || c.waist + c.tuck >= 0.25f * c.width)
        throw std::runtime_error("waist and tuck must be small positive insets");
    if (c.bumpers[0] < c.groundClearance || c.bumpers[1] < c.groundClearance || c.bumpers[0] >= c.hood - c.noseDrop ||
        c.bumpers[1] >= c.deck - c.tailDrop)
        throw std::runtime_error("bumpers must sit between the clearance and the ends' top");
    if (c.wheelbase >= c.length) throw std::runtime_error("the wheelbase must fit in the length");
    // Keeping the clearance below the roof also gives the collider box in buildCar a positive
    // height.
    if (std::max({c.hood, c.belt, c.deck, c.groundClearance}) >= c.height)
        throw std::runtime_error("the roof must be the highest point");
    if (c.centerOfMass.y <= 0 || c.centerOfMass.y >= c.height)
        throw std::runtime_error("the centre of mass must lie inside the body");
    return c;
}

}  // namespace

// The key is read outside the inner try so that the inner catch can put it in the message. That
// catch rethrows as std::runtime_error, which the outer catch does not match, so no second prefix
// is added.
std::vector<carBody> carBodiesFromJson(const nlohmann::json& j) {
    std::vector<carBody> bodies;
    std::set<std::string> seen;
    try {
        for (const nlohmann::json& b : j.at("bodies")) {
            std::string base = b.at("base").get<std::string>();
            try {
                bodies.push_back(bodyFromJson(b));
            } catch (const std::exception& e) {
                throw std::runtime_error("car body " + base + ": " + e.what());
            }
            // insert reports false for a key already seen. The entry is in the list by then, but
            // the throw discards the list.
            if (!seen.insert(base).second) throw std::runtime_error("car body " + base + " is named twice");
        }
    } catch (const nlohmann::json::exception& e) {
        throw std::runtime_error(std::string("car bodies: ") + e.what());
    }
    return bodies;
}

std::vector<carBody> loadCarBodies(const std::filesystem::path& assetsRoot) {
    return carBodiesFromJson(content::readJsonFile(assetsRoot / kCarBodiesFile));
}

// The reference points into `bodies`, so the vector must outlive it and stay unchanged.
const carBody& bodyOf(const std::vector<carBody>& bodies, std::string_view base) {
    for (const carBody& b : bodies)
        if (b.base == base) return b;
    throw std::runtime_error("no car body for " + std::string(base));
}

}  // namespace content
