// The car catalogue: 14 base cars, each with seven keys (stock, drift stages 1-3, racing stages
// 1-3), 98 in all. The figures, prices and starting paints are fixed data; the game state copies
// them into its catalogue tables when it is constructed.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/common/car_key.h"

namespace game {

struct coreTables;

/// Number of base cars.
inline constexpr int kBaseCarCount = 14;
/// The only variant owned at the first start, also the starting current car.
inline constexpr std::string_view kStartingCar = "hachiroku";

/// Fixed figures of one car key.
struct catalogueEntry {
    std::int32_t horsePower;     ///< engine power, horsepower
    std::int32_t torque;         ///< peak torque, newton-metres
    std::int32_t weight;         ///< mass, kilograms
    std::string_view wheelDrive; ///< "RWD", "FWD" or "AWD"
    std::int32_t price;          ///< price of the variant, credits
    std::string_view bodyPaint;  ///< starting body paint name
    std::string_view rimPaint;   ///< starting rim paint name
};

/// One base car with the figures of its seven keys in the order of `keysOfBase`.
struct catalogueBase {
    std::string_view key;          ///< base key, no '_'
    std::string_view displayName;  ///< name shown for all seven keys
    std::array<catalogueEntry, kKeysPerBase> variants;  ///< stock, drift 1-3, racing 1-3
};

/// The 14 base cars in catalogue order.
const std::array<catalogueBase, kBaseCarCount>& carCatalogue();

/// Figures of one car key, or null for a key the catalogue does not hold.
const catalogueEntry* findCatalogueEntry(std::string_view key);

/// Every car key in catalogue order (98 keys).
std::vector<std::string> catalogueKeys();

/// The distinct paint names of the body and rim columns, in order of first use.
std::vector<std::string> cataloguePaintNames();

/// Fills the catalogue tables of `t` in key order: `car_name`, `horse_power`, `torque`, `weight`,
/// `wheel_drive`, `car_price`, `purchased_cars`, `carColors_Data`, `wheelsColorOnCars_Data`.
/// The fifteen tuning tables and `wheelsOnCars_Data` stay empty for the start-up load.
void fillCarCatalogue(coreTables& t);

}  // namespace game
