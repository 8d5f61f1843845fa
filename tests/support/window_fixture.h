// Windows for tests. Without a DISPLAY the first window test of a program starts an Xvfb server
// of its own (display :90 to :99, whichever is free) and the program stops it when it exits; only
// when no Xvfb can be started are the window tests skipped. Each case gets a fresh engine with the statics reset, a
// small window that keeps every shown frame, and helpers to push SDL events and read pixels.
#pragma once
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/backend/sdl_gl/windowed.h"
#include "engine/core/engine.h"

namespace wintest {

/// True when a display is there: the one given, or an Xvfb started now for the tests.
bool displayAvailable();

/// An RGB colour read from a picture, 0..255.
struct Rgb {
    int r = 0, g = 0, b = 0;
};

/// The fresh engine and the window.
class WindowTest : public ::testing::Test {
protected:
    static constexpr int kWidth = 640;   ///< window width, pixels (the picture helpers assume it)
    static constexpr int kHeight = 360;  ///< window height, pixels

    void SetUp() override;
    void TearDown() override;

    /// Adds a scene built by `build` and loads it.
    void loadScene(std::function<void(engine::Scene&)> build);
    /// Runs `n` shown frames of `dt` seconds, pumping SDL's event queue before each.
    void frames(int n, float dt = 1.0f / 60);
    /// Pixel (x, y) of the last shown frame, from the top-left.
    Rgb pixel(int x, int y) const;
    /// The last shown frame, RGBA rows from the top.
    std::vector<unsigned char> picture() const;
    /// Number of distinct colours in the last shown frame (quantised to 4 bits a channel).
    int distinctColours() const;
    /// Mean absolute channel difference of two pictures inside the rectangle (x, y, w, h), 0..255.
    static double difference(const std::vector<unsigned char>& a, const std::vector<unsigned char>& b, int x, int y, int w, int h);
    /// Sum of squared differences between horizontal neighbours inside a rectangle: how sharp it is.
    static double sharpness(const std::vector<unsigned char>& a, int x, int y, int w, int h);

    /// Pushes a key press or release through SDL's own event queue.
    static void pushKey(SDL_Keycode key, bool down);
    /// Pushes a mouse button event at window point (x, y) from the top-left.
    static void pushMouseButton(int x, int y, bool down);
    /// Pushes a mouse movement to window point (x, y) with the left button held.
    static void pushMouseMove(int x, int y);

    /// How the window opens; a derived fixture may change it in its constructor.
    engine::WindowSettings settings_{kWidth, kHeight, "slipangle test", false};
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<engine::GameWindow> window_;
};

}  // namespace wintest
