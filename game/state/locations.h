// The five maps and their configs: map prices and ownership, and per config its price, starting
// ownership, spawn pose and, for the timed configs, place times, prizes and allowed track
// segments. The game state builds these tables right after the car catalogue.
#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace game {

struct coreTables;

/// One config of a map, as authored.
struct configRow {
    std::string_view name;        ///< config name ("freeRide", "config_3_rev", "creditsForDrift_7")
    std::string_view placeTimes;  ///< "t1,t2,t3" in whole seconds, rising; empty unless timed
    std::string_view prizes;      ///< "p1,p2,p3" in credits, falling; empty unless timed
    std::int32_t price;           ///< credits
    bool owned;                   ///< owned at the first start
    engine::Vector3 position;     ///< spawn position, metres, world coordinates
    float pitchDeg;               ///< spawn rotation about the world x axis, degrees
    float yawDeg;                 ///< spawn rotation about the vertical, degrees
    std::string_view segments;    ///< allowed segments as ascending ranges ("58-60,74-79"); empty unless timed
};

/// One map and its authored configs in config-index order.
struct mapRow {
    std::string_view name;             ///< display name, the key of the map tables
    std::int32_t price;                ///< unlock price, credits
    bool owned;                        ///< owned at the first start
    std::span<const configRow> configs;  ///< configs in config-index order
};

/// The five maps in map order.
std::span<const mapRow> locationCatalogue();

/// Spawn rotation of a pose authored as Euler angles (x, y, 0) in degrees: turned x degrees about
/// the world x axis, then y degrees about the vertical.
engine::Quaternion spawnRotation(float pitchDeg, float yawDeg);

/// Expands ascending index ranges ("58-60,74" gives "58,59,60,74"); throws std::invalid_argument
/// on a malformed range, a range that runs backwards or indices that do not strictly rise.
std::string expandSegmentRanges(std::string_view ranges);

/// Fills the map and config tables of `t` in this order: `map_name_cost`, `purchased_maps`; then
/// per map in map order its tables in the order time, prize, cost, owned, position, rotation,
/// allowed segments (each map has only the tables it declares).
void fillLocationTables(coreTables& t);

}  // namespace game
