// The developer overlays where the game's scenes place them when the command line asks for them:
// the frame-rate overlay from the start-up scene on, through the garage and every location, and
// the render overlay in the locations only; without the option, neither.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/graphics_device.h"
#include "engine/ui/immediate_gui.h"
#include "support/game/flow_fixture.h"
#include "game/garage/fps_counter.h"
#include "game/garage/render_test_overlay.h"

namespace flow_test {
namespace {

class DeveloperOverlays : public GameFlowTest {
protected:
    DeveloperOverlays() { gameOptions.developerOverlays = true; }
    /// The overlay labels handed over in the last frame, by colour: white and dark blue.
    std::pair<int, int> overlayLabels() {
        int white = 0, blue = 0;
        for (const engine::GuiLabel& l : eng().service<engine::ImmediateGui>().labels()) {
            if (l.text.find(" ms (") == std::string::npos) continue;
            if (l.style.textColor == engine::Color{1, 1, 1, 1}) ++white;
            if (l.style.textColor == engine::Color{0, 0, 0.5f, 1}) ++blue;
        }
        return {white, blue};
    }
    /// Log lines that are the graphics memory size alone, as the render overlay writes them.
    int memoryLines() {
        const std::string size = "] " + std::to_string(eng().service<engine::GraphicsDevice>().graphicsMemorySize);
        const auto& lines = eng().log().lines();
        return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.ends_with(size); }));
    }
};

class NoDeveloperOverlays : public DeveloperOverlays {
protected:
    NoDeveloperOverlays() { gameOptions.developerOverlays = false; }
};

TEST_F(DeveloperOverlays, TheFrameRateOverlayRunsFromStartUpAndTheRenderOverlayInLocations) {
    eng().log().setCapture(true);
    eng().loadSceneNow(0);
    frames(2);
    EXPECT_TRUE(eng().findObjectOfType<game::fpsCounter>());
    EXPECT_EQ(overlayLabels(), (std::pair<int, int>{1, 0}));
    ASSERT_TRUE(waitForScene("Garage", 8));
    frames(1);
    EXPECT_EQ(overlayLabels(), (std::pair<int, int>{1, 0})) << "one frame-rate overlay, kept from the start-up";
    EXPECT_EQ(eng().findObjectOfType<game::render_test_overlay>(), nullptr);

    enterRun("FUJI MOUNT", "freeRide");
    const int before = memoryLines();
    frames(3);
    EXPECT_EQ(overlayLabels(), (std::pair<int, int>{1, 1}));
    EXPECT_GE(memoryLines() - before, 3) << "the render overlay logs the graphics memory every frame";

    leaveToGarage();
    frames(1);
    EXPECT_EQ(overlayLabels(), (std::pair<int, int>{1, 0})) << "the render overlay stays with its location";
}

TEST_F(NoDeveloperOverlays, WithoutTheOptionNoSceneHasAnOverlay) {
    eng().loadSceneNow(0);
    ASSERT_TRUE(waitForScene("Garage", 8));
    enterRun("FUJI MOUNT", "freeRide");
    frames(3);
    EXPECT_EQ(overlayLabels(), (std::pair<int, int>{0, 0}));
    EXPECT_EQ(eng().findObjectOfType<game::fpsCounter>(), nullptr);
    EXPECT_EQ(eng().findObjectOfType<game::render_test_overlay>(), nullptr);
}

}  // namespace
}  // namespace flow_test
