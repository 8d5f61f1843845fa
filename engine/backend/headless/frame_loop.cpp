/*
 * Runs the game in fixed frames until the time limit, the script or a signal ends it, then saves
 * and picks the exit code. Each way out of the loop leads through quitApplication, so the quit
 * callbacks run after a script error too.
 */
#include "engine/backend/headless/frame_loop.h"

#include <algorithm>
#include <cmath>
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

int signalExitCode(int signal) {
    std::fprintf(stderr, "slipangle: stopped by signal %d; progress saved\n", signal);
    return exitCodeForSignal(signal);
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
    const int fps = options.fps > 0 ? options.fps : 60;
    const float frame = 1.0f / static_cast<float>(fps);
    const double limit = options.seconds >= 0 ? options.seconds : 10.0;
    // Installed before the scene loads and kept until return, so a signal during loading or saving
    // is recorded as well.
    const QuitSignalCatcher quitSignals;
    engine.loadSceneNow(0);
    // A limit of 0 runs no frames, yet the scene is loaded and the quit callbacks run.
    int code = kExitOk;
    // Frames are counted, not summed, so the end time does not drift with float error.
    const long frames = std::lround(limit * fps);
    for (long i = 0; i < frames; ++i) {
        if (!stepScript(script, engine, code)) break;
        if (quitSignals.caught()) break;
        engine.runFrame(frame);
    }
    if (!quitApplication(engine)) return kExitNotSaved;
    // Read again after the save; a signal outranks a script failure here.
    if (int sig = quitSignals.caught()) return signalExitCode(sig);
    return code;
}

}  // namespace engine
