// Game time as components read it: frame and fixed-step lengths, the scaled and unscaled clocks
// and the time scale that pauses the game.
#pragma once

namespace engine {

/// Game time of the running engine, seconds. Reads are valid during any callback.
struct Time {
    /// Seconds of the current frame, scaled (inside fixedUpdate: the fixed step).
    static float deltaTime();
    /// Seconds of the current frame, unscaled.
    static float unscaledDeltaTime();
    /// Scaled seconds since the engine started (the engine keeps it in double precision).
    static float time();
    /// Unscaled seconds since the engine started (the engine keeps it in double precision).
    static float unscaledTime();
    /// Global time scale (0 stops fixed steps and scaled time, not updates or UI events).
    static float timeScale();
    /// Sets the global time scale (negative values count as 0).
    static void setTimeScale(float s);
    /// Length of a physics step, seconds (0.02).
    static float fixedDeltaTime();
    /// Frames run so far.
    static long frameCount();
};

}  // namespace engine
