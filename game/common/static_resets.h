#pragma once
#include "engine/core/statics.h"

namespace game {

using engine::registerStaticReset;
using engine::resetAllStatics;

}  // namespace game
