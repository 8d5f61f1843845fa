// The game's entry: parses the command line, builds the engine with the game's scenes and
// resources, wires the scripted input, and runs the frame loop headless or in a window.
#include <cstdio>
#include <fstream>
#include <sstream>

#include "app/options.h"
#include "app/session.h"
#include "engine/backend/headless/exit_codes.h"

int main(int argc, char** argv) {
    std::string error;
    auto options = app::parseOptions(argc, argv, error);
    if (!options) {
        std::fprintf(stderr, "slipangle: %s\n", error.c_str());
        return engine::kExitBadCommandLine;
    }
    if (options->help) {
        std::fputs(app::usage().c_str(), stdout);
        return engine::kExitOk;
    }
    return app::runSession(*options);
}
