// The game state as a JSON text, for the script command `state FILE` and for comparing two states.
#pragma once
#include <string>

namespace game {

class core;

/// The game state's scalar fields (instance and class-wide) and every table, in declaration and
/// insertion order, as JSON text indented by two: what the script command `state FILE` writes.
std::string dumpState(const core& state);

/// Writes dumpState to `path`; throws std::runtime_error when the file cannot be written.
void writeStateFile(const core& state, const std::string& path);

}  // namespace game
