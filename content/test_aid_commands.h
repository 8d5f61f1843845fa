#pragma once
#include "engine/backend/headless/script.h"

namespace content {

/// Adds the script commands that the game's content offers (test aids such as the autopilot).
void addScriptCommands(engine::ScriptRunner& runner);

}  // namespace content
