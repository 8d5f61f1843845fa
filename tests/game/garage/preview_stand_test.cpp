// The previewed car stands on the garage floor from its first frame: choosing another car, or
// another variant of one, replaces the preview without throwing the new car about.
#include <algorithm>
#include <cmath>

#include "game/state/catalogue.h"
#include "workshop_fixture.h"

namespace {

using testing_support::WorkshopTest;

/// Height of the preview pose, metres.
constexpr float kPoseHeight = 0.7f;

class PreviewStandTest : public WorkshopTest {
protected:
    struct motion {
        float lowest = 1e9f, highest = -1e9f;  // the car's origin over the second, metres
        float tilt = 0;                        // largest angle of its up axis from the vertical, degrees
        int frames = 0;                        // frames with a live preview
    };
    /// Taps `widget` and follows the preview for one second of frames.
    motion follow(const std::string& widget) {
        tap(widget);
        motion m;
        for (int f = 0; f < 60; ++f) {
            frames(1);
            for (engine::GameObject* car : eng().findAllWithTag("car")) {
                if (car->isDestroyQueued()) continue;
                const engine::Transform& t = car->transform();
                m.lowest = std::min(m.lowest, t.position().y);
                m.highest = std::max(m.highest, t.position().y);
                m.tilt = std::max(m.tilt, std::acos(std::clamp(t.up().y, -1.0f, 1.0f)) * 57.29578f);
                ++m.frames;
            }
        }
        return m;
    }
};

TEST_F(PreviewStandTest, EveryCardAndModeShowsItsCarStandingFromTheFirstFrame) {
    openGarage();
    std::vector<std::string> taps;
    for (const auto& car : game::carCatalogue()) taps.push_back("select_car(" + std::string(car.key) + ")");
    // A variant replaces the stock car of the same base through the mode buttons.
    taps.insert(taps.begin() + 2, {"drift_button", "racing_button", "stock_button"});
    for (const std::string& widget : taps) {
        SCOPED_TRACE(widget);
        const motion m = follow(widget);
        ASSERT_EQ(m.frames, 60) << "one preview in every frame";
        // A car settles on its springs a few centimetres under the pose; it never flies.
        EXPECT_LE(m.highest, kPoseHeight + 0.01f);
        EXPECT_GE(m.lowest, kPoseHeight - 0.07f);
        EXPECT_LT(m.tilt, 1.0f);
    }
}

}  // namespace
