// The frame loop without a window: fixed frames as fast as the machine allows, the script stepped
// before each frame, and the quit and signal handling that the windowed loop shares.
#pragma once
#include <string>

#include "engine/backend/headless/exit_codes.h"
#include "engine/backend/headless/script.h"
#include "engine/core/engine.h"

namespace engine {

/// How a run of the game goes: the frame loop's part of the command line.
struct RunOptions {
    bool headless = false;       ///< no window: fixed frame time, as fast as possible
    float seconds = -1;          ///< quit after this much unscaled game time; <0: headless 10, windowed never
    int fps = 60;                ///< headless frame rate, frames per second
};

/// Steps the script (if any) before a frame. Returns false when the run must stop: the script
/// asked to quit, or it failed (its message is written to standard error and `exitCode` set to
/// kExitScriptFailed).
bool stepScript(ScriptRunner* script, const Engine& engine, int& exitCode);

/// For a run that SIGINT or SIGTERM ended, after its quit callbacks: says so on standard error
/// and returns the exit code, 128 + the signal, the same in a window as headless.
int signalExitCode(int signal);

/// Runs the application-quit callbacks. Returns true when they kept everything; when one recorded
/// a failure (QuitStatus), writes it to standard error as one line and returns false.
bool quitApplication(Engine& engine);

/// Runs the game without a window from build index 0: fixed frames of 1/fps seconds, the script
/// stepped before each frame, application-quit callbacks at the end. Returns the exit code:
/// kExitOk, kExitScriptFailed when the script fails (its message goes to standard error),
/// exitCodeForSignal when SIGINT or SIGTERM ended the run (after the quit callbacks), and
/// kExitNotSaved, before all others, when the quit callbacks failed to keep the progress.
int runHeadless(Engine& engine, const RunOptions& options, ScriptRunner* script);

}  // namespace engine
