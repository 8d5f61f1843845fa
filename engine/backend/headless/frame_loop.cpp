#include "engine/backend/headless/frame_loop.h"

#include <cmath>
#include <cstdio>

#include "engine/backend/headless/quit_signal.h"

namespace engine {

bool stepScript(ScriptRunner* script, const Engine& engine, int& exitCode) {
    if (!script) return true;
    try {
        script->step(engine.unscaledTime);
    } catch (const ScriptError& e) {
        std::fprintf(stderr, "slipangle: script error: %s\n", e.what());
        exitCode = 3;
        return false;
    }
    return !script->quitRequested();
}

int runHeadless(Engine& engine, const RunOptions& options, ScriptRunner* script) {
    const int fps = options.fps > 0 ? options.fps : 60;
    const float frame = 1.0f / static_cast<float>(fps);
    const double limit = options.seconds >= 0 ? options.seconds : 10.0;
    const QuitSignalCatcher quitSignals;
    engine.loadSceneNow(0);
    int code = 0;
    // Frames are counted, not summed, so the end time does not drift with float error.
    const long frames = std::lround(limit * fps);
    for (long i = 0; i < frames; ++i) {
        if (!stepScript(script, engine, code)) break;
        if (quitSignals.caught()) break;
        engine.runFrame(frame);
    }
    engine.applicationQuit();
    if (int sig = quitSignals.caught()) {
        std::fprintf(stderr, "slipangle: stopped by signal %d; progress saved\n", sig);
        return 128 + sig;
    }
    return code;
}

}  // namespace engine
