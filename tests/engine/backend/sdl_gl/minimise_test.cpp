// Minimising the window is the desktop's "sent to the background": the pause callbacks run (the
// game saves), no frame runs until the window comes back, and coming back sends the resume.
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "support/window_fixture.h"
#include "test_scene.h"

using namespace engine;

namespace wintest {

namespace {

// Writes down every pause callback and frame, in order.
struct Recorder : Component {
    static std::vector<std::string> seen;
    void update() override { seen.push_back("frame"); }
    void onApplicationPause(bool paused) override { seen.push_back(paused ? "pause" : "resume"); }
};
std::vector<std::string> Recorder::seen;

void pushWindowEvent(SDL_WindowEventID id) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = static_cast<Uint8>(id);
    SDL_PushEvent(&e);
}

class MinimiseTest : public WindowTest {};

}  // namespace

TEST_F(MinimiseTest, PausesWhileMinimisedAndResumesWhenBack) {
    Recorder::seen.clear();
    loadScene([](Scene& s) {
        addCamera(s, {0, 1, -5}, {0, 0, 0});
        s.createRoot("recorder")->addComponent<Recorder>();
    });
    frames(1);
    pushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    // The window comes back a little later, from outside the loop, as a window manager would.
    std::thread restore([] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        pushWindowEvent(SDL_WINDOWEVENT_RESTORED);
    });
    const auto before = std::chrono::steady_clock::now();
    frames(1);
    const auto waited = std::chrono::steady_clock::now() - before;
    restore.join();
    EXPECT_GE(waited, std::chrono::milliseconds(150)) << "the loop ran on while minimised";
    EXPECT_EQ(Recorder::seen, (std::vector<std::string>{"frame", "pause", "resume", "frame"}));

    // A second minimise event while already minimised sends no second pause. (SDL may hand the
    // events over a frame late, so two frames run.)
    Recorder::seen.clear();
    pushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    pushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    pushWindowEvent(SDL_WINDOWEVENT_RESTORED);
    frames(2);
    std::vector<std::string> callbacks;
    for (const std::string& s : Recorder::seen)
        if (s != "frame") callbacks.push_back(s);
    EXPECT_EQ(callbacks, (std::vector<std::string>{"pause", "resume"}));
}

}  // namespace wintest
