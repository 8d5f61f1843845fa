/*
 * Passes the runner on to the autopilot, the one command source here.
 */
#include "content/test_aid_commands.h"

#include "content/locations/autopilot.h"

namespace content {

void addScriptCommands(engine::ScriptRunner& runner) { addAutopilotCommands(runner); }

}  // namespace content
