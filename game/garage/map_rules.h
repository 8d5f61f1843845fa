// The texts and argument forms of the map page: a config entry's argument ("FUJI MOUNT,config_3_rev,6"),
// the buy dialog's item caption and the label naming the chosen map and config.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace game {

/// A config entry's argument taken apart.
struct configEntryArgument {
    std::string map;                ///< map display name, field 0
    std::string config_name;        ///< config name, field 1
    std::int32_t config_index = 0;  ///< config index, field 2
    bool operator==(const configEntryArgument&) const = default;
};

/// Splits "map,config,index". Throws std::invalid_argument when it has fewer than three fields or
/// the index is not a decimal 32-bit integer (an optional '-' and digits).
configEntryArgument parseConfigEntry(std::string_view entry);

/// The buy dialog's item caption for a config: "BUY " and the name with '_' as blanks in upper
/// case ("BUY CONFIG 3 REV"); on DRIFT SCHOOL "BUY TICKET 1" when the name's second
/// '_'-separated part is exactly "20", else "BUY TICKET 2".
std::string configOfferCaption(std::string_view map, std::string_view config);

/// The choice label: the map in upper case, " | ", the config with '_' as blanks in upper case
/// ("FUJI MOUNT | CONFIG 3 REV", "VELOCITY HILL | FREERIDE").
std::string mapAndConfigCaption(std::string_view map, std::string_view config);

}  // namespace game
