#include "engine/platform/save_password.h"

#ifndef SLIPANGLE_SAVE_PASSWORD
#error "SLIPANGLE_SAVE_PASSWORD must be set by the build"
#endif

namespace engine {

// Files written under one password are unreadable under another, so a mistyped setting is caught
// when building rather than on a player's first start.
static_assert(sizeof(SLIPANGLE_SAVE_PASSWORD) - 1 == 32, "SLIPANGLE_SAVE_PASSWORD must be 32 characters");

std::string_view savePassword() { return SLIPANGLE_SAVE_PASSWORD; }

}  // namespace engine
