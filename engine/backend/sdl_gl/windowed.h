// The game in a window: SDL opens it with an OpenGL 3.3 core context, and every frame the engine's
// frame runs with the real frame time, the scene and its interface are drawn (the scene in the
// engine's draw phase, the immediate-mode labels and the advert panel after the frame), and the
// engines are heard. The frame loop is the headless one with two differences: the frame time is
// measured, and the frame rate is held to the game's target while vertical sync is off.
#pragma once
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/backend/headless/frame_loop.h"
#include "engine/backend/headless/script.h"
#include "engine/core/engine.h"

namespace engine {

/// A window that cannot be opened (no display, no OpenGL 3.3).
class WindowError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// No display to open a window on: none named in the environment, one that cannot be reached, or
/// only an invisible SDL driver (unless SDL_VIDEODRIVER asked for it).
class NoDisplayError : public WindowError {
public:
    /// `why`: what is missing, for the message.
    explicit NoDisplayError(const std::string& why)
        : WindowError("no display to open a window on (" + why + "); run with --headless to play without a window") {}
};

/// How the window opens.
struct WindowSettings {
    int width = 1280;                 ///< window width, pixels
    int height = 720;                 ///< window height, pixels
    std::string title = "slipangle";  ///< window title
    bool sound = true;                ///< open the audio device
};

/// Counts of the last frame, for tests and measurements.
struct FrameReport {
    int sceneDrawCalls = 0;   ///< instanced draw calls of the scene
    long sceneTriangles = 0;  ///< triangles of the scene's lit passes
    int renderersDrawn = 0;   ///< mesh renderers drawn
    int widgetsDrawn = 0;     ///< interface widgets drawn
    bool blurred = false;     ///< the scene was blurred (depth of field)
    int renderWidth = 0;      ///< scene picture, pixels
    int renderHeight = 0;     ///< scene picture, pixels
};

/// The open window and everything drawn into it.
class GameWindow {
public:
    /// Opens the window for `engine`, registers the drawing in its draw phase and reports the
    /// display mode and graphics memory; throws WindowError when it cannot.
    GameWindow(Engine& engine, const WindowSettings& settings);
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    /// Handles the pending window, mouse, key and controller events; false once the window was
    /// closed. While the window is minimised it waits for it to come back.
    bool pumpEvents();
    /// Runs one engine frame of `dt` seconds and shows it.
    void frame(float dt);
    /// Saves the next shown frame as a PNG file at `path`.
    void requestScreenshot(const std::string& path);
    /// True while a requested screenshot waits for its frame.
    bool pendingScreenshots() const;
    /// Paths of screenshots that could not be written, since the window opened.
    const std::vector<std::string>& failedScreenshots() const;
    /// Keeps a copy of every shown frame (tests read it with lastPicture).
    void keepPictures(bool on);
    /// The last shown frame kept by keepPictures: RGBA rows from the top.
    const std::vector<unsigned char>& lastPicture(int& width, int& height) const;
    /// Counts of the last frame.
    const FrameReport& report() const;
    /// Switches between a window and the desktop's full screen.
    void setFullScreen(bool on);
    /// True in full screen.
    bool fullScreen() const;
    /// Resizes the window (pixels).
    void resize(int width, int height);

    /// The window of this process, or null.
    static GameWindow* current();

    /// The window's innards (SDL, OpenGL, renderers), kept out of this header.
    struct Impl;

private:
    /// Sends the pause callbacks when an SDL window event minimises or brings back the window.
    void noteMinimised(int windowEvent);

    std::shared_ptr<Impl> impl_;
};

/// What the windowed loop adds to the run options.
struct WindowOptions {
    RunOptions run;              ///< seconds to run (negative: until the window closes)
    WindowSettings window;       ///< the window
    std::string screenshotPath;  ///< picture to take, or empty
    float screenshotAt = 3;      ///< when to take it, unscaled seconds of game time
};

/// Runs the game in a window from build index 0 until the window is closed, the script quits or
/// `run.seconds` of game time have passed. Returns kExitOk, kExitScriptFailed, kExitNoWindow,
/// kExitScreenshotFailed, or kExitNotSaved when the quit callbacks failed to keep the progress
/// (messages on standard error).
int runWindowed(Engine& engine, const WindowOptions& options, ScriptRunner* script);

/// Asks the open window to save its next frame to `path`; false when no window is open.
bool requestScreenshot(const std::string& path);
/// True while the open window has a requested screenshot still to take.
bool screenshotPending();

}  // namespace engine
