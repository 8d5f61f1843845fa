// Script commands that only the content can offer, such as the autopilot that drives a car round
// a location, so tests and demos can play whole runs.
#pragma once
#include "engine/backend/headless/script.h"

namespace content {

/// Adds the script commands that the game's content offers (test aids such as the autopilot).
void addScriptCommands(engine::ScriptRunner& runner);

}  // namespace content
