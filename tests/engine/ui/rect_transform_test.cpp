// Layout of anchored rectangles on the canvas and the link between anchored and local positions.
#include "engine/render/screen.h"
#include "support/ui_fixture.h"

using namespace engine;
using uitest::UiFixture;

namespace {
void expectRect(const Rect& r, float x, float y, float w, float h) {
    EXPECT_NEAR(r.x, x, 1e-3f);
    EXPECT_NEAR(r.y, y, 1e-3f);
    EXPECT_NEAR(r.width, w, 1e-3f);
    EXPECT_NEAR(r.height, h, 1e-3f);
}
}  // namespace

struct LayoutCase {
    const char* what;
    Vector2 anchorMin, anchorMax, pivot, sizeDelta, anchored;
    Rect expect;  // on the 1920 x 1080 canvas
};

TEST_F(UiFixture, AnchorsPivotAndSizeGiveTheCanvasRect) {
    const LayoutCase cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 100}, {0, 0}, {860, 490, 200, 100}},
        {"bottom-right corner, pivot at its own corner", {1, 0}, {1, 0}, {1, 0}, {300, 150}, {-20, 20}, {1600, 20, 300, 150}},
        {"bottom-left corner", {0, 0}, {0, 0}, {0, 0}, {100, 100}, {5, 600}, {5, 600, 100, 100}},
        {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-40, -20}, {0, 0}, {20, 10, 1880, 1060}},
        {"stretched along the top", {0, 1}, {1, 1}, {0.5f, 1}, {0, 120}, {0, 0}, {0, 960, 1920, 120}},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject* g = canvasObject->addChild(c.what);
        auto* rt = g->addComponent<RectTransform>();
        rt->anchorMin = c.anchorMin;
        rt->anchorMax = c.anchorMax;
        rt->pivot = c.pivot;
        rt->sizeDelta = c.sizeDelta;
        rt->setAnchoredPosition(c.anchored);
        expectRect(rt->canvasRect(), c.expect.x, c.expect.y, c.expect.width, c.expect.height);
    }
}

TEST_F(UiFixture, ChildFollowsItsParentWhenTheParentMovesOrGrows) {
    GameObject* panel = widget("panel", 100, 100, 400, 200);
    GameObject* close = panel->addChild("close");
    auto* rt = close->addComponent<RectTransform>();
    rt->setAnchors({1, 1});
    rt->pivot = {1, 1};
    rt->sizeDelta = {40, 40};
    expectRect(rt->canvasRect(), 460, 260, 40, 40);
    auto* prt = panel->getComponent<RectTransform>();
    prt->sizeDelta = {600, 300};
    prt->setAnchoredPosition({0, 0});
    expectRect(rt->canvasRect(), 560, 260, 40, 40);
}

TEST_F(UiFixture, LocalPositionAndDirectTransformMovesKeepTheLayoutInStep) {
    GameObject* g = canvasObject->addChild("brake");
    auto* rt = g->addComponent<RectTransform>();
    rt->setAnchors({1, 0});
    rt->sizeDelta = {100, 100};
    rt->setAnchoredPosition({-200, 150});
    // The anchor point (1, 0) is the canvas's bottom-right, which is (960, -540) in canvas space.
    EXPECT_EQ(rt->localPosition(), (Vector3{760, -390, 0}));

    // Re-anchoring and then taking a marker's local position places the widget at that point.
    rt->setAnchors({0, 0});
    rt->setLocalPosition({-700, -300, 0});
    EXPECT_EQ(rt->anchoredPosition(), (Vector2{260, 240}));
    expectRect(rt->canvasRect(), 210, 190, 100, 100);

    // A world-space slide of the transform is noticed at the next read.
    g->transform().setPosition(g->transform().position() + Vector3{-10, 0, 0});
    EXPECT_EQ(rt->anchoredPosition(), (Vector2{250, 240}));
    expectRect(rt->canvasRect(), 200, 190, 100, 100);
}

TEST_F(UiFixture, TurnedWidgetUsesItsBoundingBox) {
    GameObject* g = widget("lever", 100, 100, 100, 20);
    g->transform().setLocalEulerAngles({0, 0, 90});  // about its pivot, the bottom-left corner
    expectRect(g->getComponent<RectTransform>()->canvasRect(), 80, 100, 20, 100);
}

TEST_F(UiFixture, CanvasScalesToOtherScreens) {
    GameObject* g = widget("corner", 0, 0, 192, 108);
    auto* rt = g->getComponent<RectTransform>();
    struct Case { int w, h; float scale; Rect pixels; };
    const Case cases[] = {
        {1920, 1080, 1.0f, {0, 0, 192, 108}},
        {960, 540, 0.5f, {0, 0, 96, 54}},
        {3840, 2160, 2.0f, {0, 0, 384, 216}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.w);
        eng.service<Screen>().setResolution(c.w, c.h, true);
        EXPECT_FLOAT_EQ(canvas->scaleFactor(), c.scale);
        expectRect(rt->screenRect(), c.pixels.x, c.pixels.y, c.pixels.width, c.pixels.height);
    }
    // A wider screen keeps the layout between fitting width and height; the canvas grows wider.
    eng.service<Screen>().setResolution(2400, 1080, true);
    EXPECT_GT(canvas->size().x / canvas->size().y, 2.2f);
    // A touch at the widget's scaled centre still finds it.
    Rect r = rt->screenRect();
    EXPECT_EQ(events().raycast(r.center()), g);
}

TEST_F(UiFixture, AnExpandingCanvasKeepsTheWholeReferenceOnEveryScreen) {
    canvas->scaleMode = CanvasScaleMode::Expand;
    GameObject* g = widget("corner", 0, 0, 192, 108);
    auto* rt = g->getComponent<RectTransform>();
    struct Case { int w, h; float scale; Vector2 size; };
    const Case cases[] = {
        {1920, 1080, 1.0f, {1920, 1080}},
        {800, 600, 800.0f / 1920, {1920, 1440}},   // 4:3: taller, never narrower
        {2560, 1080, 1.0f, {2560, 1080}},          // 21:9: wider, never lower
        {1080, 1920, 1080.0f / 1920, {1920, 3413.33f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.w);
        eng.service<Screen>().setResolution(c.w, c.h, true);
        EXPECT_FLOAT_EQ(canvas->scaleFactor(), c.scale);
        EXPECT_NEAR(canvas->size().x, c.size.x, 0.05f);
        EXPECT_NEAR(canvas->size().y, c.size.y, 0.05f);
        // The remembered layout follows the mode's scale, not the one before it.
        EXPECT_NEAR(rt->screenRect().width, 192 * c.scale, 1e-3f);
    }
}
