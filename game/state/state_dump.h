// The game state as JSON for the script command `state FILE`, so that scripts and tests read the
// fields and tables back without knowing the save file's format.
#pragma once
#include <string>

#include <nlohmann/json.hpp>

namespace game {

class core;

/// The game state's scalar fields (instance and class-wide) and every table, in declaration and
/// insertion order, as JSON: what the script command `state FILE` writes.
nlohmann::ordered_json dumpState(const core& state);

/// Writes dumpState to `path`; throws std::runtime_error when the file cannot be written.
void writeStateFile(const core& state, const std::string& path);

}  // namespace game
