// One run of the game: claims the data folder, opens the log, loads the script, registers the
// content and hands the engine to the headless or the windowed frame loop.
#pragma once
#include "app/options.h"

namespace app {

/// Runs one session of the game with the given options; returns the process exit code.
int runSession(const Options& options);

}  // namespace app
