#pragma once
#include "app/options.h"

namespace app {

/// Runs one session of the game with the given options; returns the process exit code.
int runSession(const Options& options);

}  // namespace app
