// How fast the loading panel's blockers clear: each frame a blocker's picture loses four times
// the frame time of its opacity, so a fade takes about a quarter of a second, and the picture
// keeps its colour meanwhile.
#include <gtest/gtest.h>

#include "content/scene_flow/loading_panel.h"
#include "engine/core/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "game/scene_flow/animated_scene_loader.h"
#include "support/engine_fixture.h"

namespace {

class LoaderFade : public testing_support::EngineTest {};

TEST_F(LoaderFade, TheFirstBlockerClearsAtFourTimesTheFrameTime) {
    eng().addScene({"Starting Scene", [](engine::Scene& s) {
                        engine::GameObject* canvas = s.createRoot("Canvas");
                        canvas->addComponent<engine::RectTransform>();
                        canvas->addComponent<engine::Canvas>();
                    }});
    content::registerLoadingPanel(eng().resources());
    eng().loadSceneNow(0);
    game::animated_scene_loader::animatedSceneLoader("GARAGE");
    auto* loader = eng().findObjectOfType<game::animated_scene_loader>();
    ASSERT_NE(loader, nullptr);
    // Blocker 4 fades first, from the panel's first frame on.
    engine::Image* blocker = loader->image_blockers.at(4)->getComponent<engine::Image>();
    ASSERT_NE(blocker, nullptr);
    const engine::Color start = blocker->color;
    ASSERT_FLOAT_EQ(start.a, 1.0f);
    const float dt = 1.0f / 60;
    for (int k = 1; k <= 14; ++k) {
        frames(1);
        EXPECT_NEAR(blocker->color.a, 1.0f - 4.0f * dt * static_cast<float>(k), 1e-4f) << "frame " << k;
        EXPECT_EQ(blocker->color.r, start.r);
        EXPECT_EQ(blocker->color.g, start.g);
        EXPECT_EQ(blocker->color.b, start.b);
    }
    // The fade ends once its progress reaches 1; the last alpha written is that of the last
    // progress below 1, and it stays. The next blocker waits for half a second.
    frames(1);
    const float last = blocker->color.a;
    EXPECT_NEAR(last, 1.0f - 4.0f * dt * 14, 1e-4f);
    EXPECT_EQ(loader->image_blockers.at(0)->getComponent<engine::Image>()->color.a, 1.0f);
    frames(10);
    EXPECT_EQ(blocker->color.a, last);
}

}  // namespace
