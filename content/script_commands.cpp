/*
 * Offers no script commands; test_aid_commands.cpp defines the same function, so link one.
 */
#include "content/script_commands.h"

namespace content {

void addScriptCommands(engine::ScriptRunner& runner) { (void)runner; }

}  // namespace content
