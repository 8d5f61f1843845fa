// Class-wide fields of the game are static members. Each class that has them registers a function
// that puts them back to their defaults, so every test case can start from a fresh game.
#pragma once
#include <functional>

namespace engine {

/// Registers a reset of class-wide fields; returns true so it can initialise a static.
bool registerStaticReset(std::function<void()> reset);

/// Puts every registered class-wide field back to its default.
void resetAllStatics();

}  // namespace engine
