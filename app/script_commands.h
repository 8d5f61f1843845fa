// The commands a script may use to drive the game as a player would (taps, slides, tilt, pause,
// state files, screenshots), given to the script runner together with those of the content.
#pragma once
#include "engine/backend/headless/script.h"

namespace app {

/// Adds the basic commands of scripted input: tap, down, up, slide, tilt, pause-app, resume-app,
/// state, screenshot (the next frame as PNG in a window; skipped without one), print, say (a line
/// for whoever watches), wait-for-scene (until a scene is up) and quit, plus the commands the
/// game's content adds.
void addScriptCommands(engine::ScriptRunner& runner);

}  // namespace app
