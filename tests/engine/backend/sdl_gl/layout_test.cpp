// The fit of the render resolution into the window, both ways, and what the quality levels buy.
#include <gtest/gtest.h>

#include "engine/backend/sdl_gl/letterbox.h"
#include "engine/backend/sdl_gl/quality_profile.h"

using namespace engine;

TEST(Letterbox, FitsKeepingTheShapeAndMapsBothWays) {
    struct Case { int ww, wh, rw, rh; float x, y, scale; };
    const Case cases[] = {
        {1280, 720, 1536, 864, 0, 0, 1280.0f / 1536},  // same shape, smaller window
        {1280, 960, 1280, 720, 0, 120, 1},               // a taller window: bars above and below
        {1600, 720, 1280, 720, 160, 0, 1},               // a wider window: bars at the sides
        {0, 0, 1280, 720, 0, 0.21875f, 1.0f / 1280},     // a window of no size counts as 1 x 1
    };
    for (const Case& c : cases) {
        Letterbox b = Letterbox::fit(c.ww, c.wh, c.rw, c.rh);
        EXPECT_NEAR(b.x, c.x, 1e-3) << c.ww << "x" << c.wh;
        EXPECT_NEAR(b.y, c.y, 1e-3);
        EXPECT_NEAR(b.scale, c.scale, 1e-6);
        Vector2 p = b.toRender(b.toWindow({100, 50}));
        EXPECT_NEAR(p.x, 100, 1e-3);
        EXPECT_NEAR(p.y, 50, 1e-3);
    }
    // The mouse on a bar lands on the picture's edge.
    Letterbox b = Letterbox::fit(1280, 960, 1280, 720);
    EXPECT_EQ(b.toRender({640, 10}).y, 0);
    EXPECT_EQ(b.toRender({640, 950}).y, 720);
}

TEST(RenderProfile, EachPlayerLevelAddsSomethingVisible) {
    const RenderProfile low = renderProfileFor(1), medium = renderProfileFor(2), high = renderProfileFor(3),
                        ultra = renderProfileFor(4);
    EXPECT_EQ(low.shadowMapSize, 0);
    EXPECT_GT(medium.shadowMapSize, 0) << "medium brings shadows";
    EXPECT_GT(medium.drawDistanceFactor, low.drawDistanceFactor);
    EXPECT_GT(high.shadowMapSize, medium.shadowMapSize) << "high sharpens them";
    EXPECT_GT(high.shadowRange, medium.shadowRange) << "and casts them farther";
    EXPECT_GT(high.drawDistanceFactor, medium.drawDistanceFactor);
    EXPECT_GT(ultra.msaaSamples, 0) << "ultra smooths edges";
    EXPECT_GT(ultra.shadowFilterRadius, high.shadowFilterRadius) << "and softens shadows";
    EXPECT_EQ(high.msaaSamples, 0);
    EXPECT_EQ(renderProfileFor(-3).shadowMapSize, renderProfileFor(0).shadowMapSize);
    EXPECT_EQ(renderProfileFor(99).msaaSamples, ultra.msaaSamples);
}
