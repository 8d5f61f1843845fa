// The game's command line: the options of one run (frame loop, data folder, script, advert
// behaviour, log, screenshot, overlays), read from argv with one line of error on a bad one.
#pragma once
#include <optional>
#include <string>

#include "engine/backend/headless/frame_loop.h"

namespace app {

/// The command line of the game.
struct Options {
    engine::RunOptions run;            ///< frame-loop settings
    std::string dataDir;               ///< persistent data folder; empty: the XDG default
    std::string scriptPath;            ///< scripted input file, or empty
    std::string adsMode = "normal";    ///< local advert network: normal, always-ready, never-ready, fail, skip
    std::string logPath;               ///< developer log file; empty: standard error
    std::string screenshotPath;        ///< windowed: picture to take, or empty
    float screenshotAt = -1;           ///< windowed: when to take it, unscaled seconds
    bool devOverlays = false;          ///< draw the developer frame-time overlays
    bool help = false;                 ///< print the usage and exit
};

/// Parses argv; on a bad command line returns nothing and writes one line to `error`.
std::optional<Options> parseOptions(int argc, char** argv, std::string& error);

/// The usage text listing every option.
std::string usage();

}  // namespace app
