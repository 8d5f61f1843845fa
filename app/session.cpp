/*
 * Starts a session in a fixed order: folder claim, log, engine, script, content, then one of the
 * two frame loops, whose result becomes the exit code. A failed claim, log or script returns
 * early, before the content is registered or a frame runs.
 */
#include "app/session.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>

#include "engine/backend/headless/exit_codes.h"
#include "engine/backend/headless/frame_loop.h"
#include "engine/backend/headless/script.h"
#include "engine/backend/sdl_gl/windowed.h"
#include "engine/core/engine.h"
#include "engine/platform/cultures.h"
#include "engine/platform/local_ad_network.h"
#include "app/data_folder_claim.h"
#include "app/script_commands.h"
#include "content/game_content.h"

namespace app {

namespace {
struct FileCloser {
    void operator()(std::FILE* f) const { if (f) std::fclose(f); }
};
}  // namespace

int runSession(const Options& options) {
    // Held until the session returns; the kernel drops it if the process dies.
    std::optional<engine::FolderLock> dataFolderLock;
    // Relies on kExitOk being zero: any other code ends the session here.
    if (int code = claimDataFolder(options.dataDir, dataFolderLock)) return code;
    // Declared before the engine, so it is destroyed after it and the sink stays open for the
    // engine's whole life.
    std::unique_ptr<std::FILE, FileCloser> logFile;
    if (!options.logPath.empty()) {
        logFile.reset(std::fopen(options.logPath.c_str(), "w"));
        if (!logFile) {
            std::fprintf(stderr, "slipangle: cannot open log file '%s'\n", options.logPath.c_str());
            return engine::kExitBadCommandLine;
        }
    }
    engine::Engine eng;
    eng.log().setCapture(false);
    eng.log().setSink(logFile ? logFile.get() : stderr);
    // Numbers and upper case follow the user's locale, from the game's own table of cultures.
    engine::setCulture(engine::cultureFromEnvironment());

    std::unique_ptr<engine::ScriptRunner> script;
    if (!options.scriptPath.empty()) {
        // A script that is not there or cannot be read is a script error like one that fails.
        std::error_code ec;
        const bool isFile = std::filesystem::is_regular_file(options.scriptPath, ec);
        std::ifstream in;
        if (isFile) in.open(options.scriptPath, std::ios::binary);
        std::stringstream text;
        if (in) text << in.rdbuf();
        // A stream that was never opened still tests as good, so !isFile has to be asked
        // separately. An empty script passes: copying no characters sets the fail bit on `text`,
        // not on `in`.
        if (!isFile || !in || in.bad()) {
            const char* why = !std::filesystem::exists(options.scriptPath, ec) ? "no such file"
                              : std::filesystem::is_directory(options.scriptPath, ec) ? "it is a folder"
                                                                                      : "it cannot be read";
            std::fprintf(stderr, "slipangle: script error: cannot read script '%s': %s\n", options.scriptPath.c_str(), why);
            return engine::kExitScriptFailed;
        }
        // The commands capture a reference to this runner, so it must stay at one address until
        // the loop ends.
        script = std::make_unique<engine::ScriptRunner>();
        addScriptCommands(*script);
        try {
            script->load(text.str(), options.scriptPath);
        } catch (const engine::ScriptError& e) {
            std::fprintf(stderr, "slipangle: script error: %s\n", e.what());
            return engine::kExitScriptFailed;
        }
    }
    // parseOptions has already limited adsMode to its list of names; Options filled in any other
    // way must keep to it too.
    eng.service<engine::LocalAdNetwork>().setMode(*engine::parseAdNetworkMode(options.adsMode));
    content::registerGame(eng, {options.devOverlays});
    // The script pointer is null when no script was given.
    if (options.run.headless) return engine::runHeadless(eng, options.run, script.get());
    engine::WindowOptions windowed;
    windowed.run = options.run;
    windowed.screenshotPath = options.screenshotPath;
    // The initial -1 means the option was not given, and WindowOptions then keeps its own time.
    // parseFloat refuses negatives, so the command line cannot produce -1, while an explicit 0 is
    // passed on.
    if (options.screenshotAt >= 0) windowed.screenshotAt = options.screenshotAt;
    return engine::runWindowed(eng, windowed, script.get());
}

}  // namespace app
