#include "app/session.h"

#include <cstdio>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>

#include "engine/backend/headless/exit_codes.h"
#include "engine/backend/headless/frame_loop.h"
#include "engine/backend/headless/script.h"
#include "engine/backend/sdl_gl/windowed.h"
#include "engine/core/engine.h"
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
    if (int code = claimDataFolder(options.dataDir, dataFolderLock)) return code;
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

    std::unique_ptr<engine::ScriptRunner> script;
    if (!options.scriptPath.empty()) {
        std::ifstream in(options.scriptPath);
        if (!in) {
            std::fprintf(stderr, "slipangle: cannot read script '%s'\n", options.scriptPath.c_str());
            return engine::kExitBadCommandLine;
        }
        std::stringstream text;
        text << in.rdbuf();
        script = std::make_unique<engine::ScriptRunner>();
        addScriptCommands(*script);
        try {
            script->load(text.str(), options.scriptPath);
        } catch (const engine::ScriptError& e) {
            std::fprintf(stderr, "slipangle: script error: %s\n", e.what());
            return engine::kExitScriptFailed;
        }
    }
    eng.service<engine::LocalAdNetwork>().setMode(*engine::parseAdNetworkMode(options.adsMode));
    content::registerGame(eng);
    if (options.run.headless) return engine::runHeadless(eng, options.run, script.get());
    engine::WindowOptions windowed;
    windowed.run = options.run;
    windowed.screenshotPath = options.screenshotPath;
    if (options.screenshotAt >= 0) windowed.screenshotAt = options.screenshotAt;
    return engine::runWindowed(eng, windowed, script.get());
}

}  // namespace app
