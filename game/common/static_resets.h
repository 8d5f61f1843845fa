// The engine's reset of class-wide fields under the game's own namespace: each game class with
// static members registers how to put them back to their defaults.
#pragma once
#include "engine/core/statics.h"

namespace game {

using engine::registerStaticReset;
using engine::resetAllStatics;

}  // namespace game
