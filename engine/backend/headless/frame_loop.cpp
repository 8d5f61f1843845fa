#include "engine/backend/headless/frame_loop.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "engine/backend/headless/quit_signal.h"
#include "engine/core/quit_status.h"

namespace engine {

bool stepScript(ScriptRunner* script, const Engine& engine, int& exitCode) {
    if (!script) return true;
    try {
        script->step(engine.unscaledTime);
    } catch (const ScriptError& e) {
        std::fprintf(stderr, "slipangle: script error: %s\n", e.what());
        exitCode = kExitScriptFailed;
        return false;
    }
    return !script->quitRequested();
}

bool quitApplication(Engine& engine) {
    engine.applicationQuit();
    const auto& failure = engine.service<QuitStatus>().failure();
    if (!failure) return true;
    std::string line = *failure;
    std::replace(line.begin(), line.end(), '\n', ' ');
    std::fprintf(stderr, "slipangle: %s\n", line.c_str());
    return false;
}

int runHeadless(Engine& engine, const RunOptions& options, ScriptRunner* script) {
    const float frame = 1.0f / static_cast<float>(options.fps > 0 ? options.fps : 60);
    const float limit = options.seconds >= 0 ? options.seconds : 10.0f;
    const QuitSignalCatcher quitSignals;
    engine.loadSceneNow(0);
    int code = kExitOk;
    // Frames are counted, not summed, so the end time does not drift with float error.
    const long frames = static_cast<long>(limit / frame + 0.5f);
    for (long i = 0; i < frames; ++i) {
        if (!stepScript(script, engine, code)) break;
        if (quitSignals.caught()) break;
        engine.runFrame(frame);
    }
    if (!quitApplication(engine)) return kExitNotSaved;
    if (int sig = quitSignals.caught()) {
        std::fprintf(stderr, "slipangle: stopped by signal %d; progress saved\n", sig);
        return exitCodeForSignal(sig);
    }
    return code;
}

}  // namespace engine
