// The developer overlays in a real window: the render overlay's dark blue line at the top-left
// corner and the frame counter's white line at y 600 of the render resolution.
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "game/garage/fps_counter.h"
#include "game/garage/render_test_overlay.h"
#include "support/window_fixture.h"

namespace {

struct OverlaysDrawn : wintest::WindowTest {};

TEST_F(OverlaysDrawn, BothLinesShowWhereTheLayoutPutsThem) {
    // 1280 x 720 render pixels in a 640 x 360 window: everything at half size.
    engine_->service<engine::Screen>().setResolution(1280, 720, false);
    loadScene([](engine::Scene& s) {
        engine::GameObject* canvas = s.createRoot("Canvas");
        canvas->addComponent<engine::RectTransform>();
        canvas->addComponent<engine::Canvas>();
        engine::GameObject* grey = canvas->addChild("grey");
        auto* rt = grey->addComponent<engine::RectTransform>();
        rt->anchorMin = {0, 0};
        rt->anchorMax = {1, 1};
        rt->sizeDelta = {0, 0};
        grey->addComponent<engine::Image>()->color = {0.5f, 0.5f, 0.5f, 1};
        engine::GameObject* g = s.createRoot("overlays");
        g->addComponent<game::fpsCounter>();
        g->addComponent<game::render_test_overlay>();
    });
    frames(20);
    int blueTop = 0, whiteAt600 = 0, whiteElsewhere = 0;
    for (int x = 0; x < 200; ++x)
        for (int y = 0; y < kHeight; ++y) {
            wintest::Rgb c = pixel(x, y);
            if (y < 16 && c.b > 90 && c.r < 60 && c.g < 60) ++blueTop;
            if (c.r > 180 && c.g > 180 && c.b > 180) (y >= 300 && y < 314 ? whiteAt600 : whiteElsewhere) += 1;
        }
    EXPECT_GT(blueTop, 20);
    EXPECT_GT(whiteAt600, 10);
    EXPECT_EQ(whiteElsewhere, 0);
}

}  // namespace
