// A widget's rectangle is remembered between asks (a held button is pressed and released often):
// every change it depends on must show at the next ask, so a press still lands on the right
// button and carries the right position.
#include <functional>

#include "engine/render/screen.h"
#include "engine/ui/pointer_events.h"
#include "support/ui_fixture.h"

using namespace engine;
using uitest::UiFixture;

namespace {

// Remembers where the last pointer-down reached it.
struct PressRecorder : Component, PointerDownHandler {
    Vector2 position{-1, -1};
    void onPointerDown(const PointerEventData& e) override { position = e.position; }
};

void expectRect(const Rect& r, const Rect& want) {
    EXPECT_NEAR(r.x, want.x, 1e-3f);
    EXPECT_NEAR(r.y, want.y, 1e-3f);
    EXPECT_NEAR(r.width, want.width, 1e-3f);
    EXPECT_NEAR(r.height, want.height, 1e-3f);
}

// The tree each case starts from: a 400 x 200 panel at (100, 100) on the canvas, a 40 x 40
// button in its top-right corner (canvas rectangle 460, 260, 40, 40), and a second panel at
// (1000, 500) of the same size.
struct Tree {
    GameObject* panel;
    GameObject* other;
    GameObject* button;
    RectTransform* rect;
};

}  // namespace

TEST_F(UiFixture, RememberedRectFollowsEveryChangeItDependsOn) {
    struct Case {
        const char* what;
        std::function<void(UiFixture&, Tree&)> change;
        Rect onCanvas;  // canvas units
        Rect onScreen;  // pixels
    };
    const Case cases[] = {
        {"nothing changes", [](UiFixture&, Tree&) {}, {460, 260, 40, 40}, {460, 260, 40, 40}},
        {"its size", [](UiFixture&, Tree& t) { t.rect->sizeDelta = {60, 60}; }, {440, 240, 60, 60}, {440, 240, 60, 60}},
        {"its anchored position", [](UiFixture&, Tree& t) { t.rect->setAnchoredPosition({-10, -10}); },
         {450, 250, 40, 40}, {450, 250, 40, 40}},
        {"its transform moved directly", [](UiFixture&, Tree& t) { t.button->transform().localPosition = {300, 100, 0}; },
         {360, 160, 40, 40}, {360, 160, 40, 40}},
        {"its anchors", [](UiFixture&, Tree& t) { t.rect->setAnchors({0, 0}); t.rect->pivot = {0, 0}; },
         {100, 100, 40, 40}, {100, 100, 40, 40}},
        {"the parent's size", [](UiFixture&, Tree& t) { t.panel->getComponent<RectTransform>()->sizeDelta = {500, 300}; },
         {560, 360, 40, 40}, {560, 360, 40, 40}},
        {"the parent's position",
         [](UiFixture&, Tree& t) { t.panel->getComponent<RectTransform>()->setAnchoredPosition({200, 50}); },
         {560, 210, 40, 40}, {560, 210, 40, 40}},
        {"the parent's scale", [](UiFixture&, Tree& t) { t.panel->transform().localScale = {2, 2, 1}; },
         {820, 420, 80, 80}, {820, 420, 80, 80}},
        {"a new parent", [](UiFixture&, Tree& t) { t.button->setParent(t.other, false); },
         {1360, 660, 40, 40}, {1360, 660, 40, 40}},
        {"the parent's layout rectangle destroyed",
         [](UiFixture& f, Tree& t) { f.eng.destroy(t.panel->getComponent<RectTransform>()); },
         {60, 60, 40, 40}, {60, 60, 40, 40}},
        {"the canvas's reference size", [](UiFixture& f, Tree&) { f.canvas->referenceResolution = {960, 540}; },
         {460, 260, 40, 40}, {920, 520, 80, 80}},
        {"the screen size", [](UiFixture& f, Tree&) { f.eng.service<Screen>().setResolution(3840, 2160, true); },
         {460, 260, 40, 40}, {920, 520, 80, 80}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Tree t;
        t.panel = widget("panel", 100, 100, 400, 200);
        t.other = widget("other", 1000, 500, 400, 200);
        t.button = t.panel->addChild("button");
        t.rect = t.button->addComponent<RectTransform>();
        t.rect->setAnchors({1, 1});
        t.rect->pivot = {1, 1};
        t.rect->sizeDelta = {40, 40};
        t.button->addComponent<Image>();
        auto* recorder = t.button->addComponent<PressRecorder>();
        expectRect(t.rect->screenRect(), {460, 260, 40, 40});  // remembered from here on

        c.change(*this, t);
        expectRect(t.rect->canvasRect(), c.onCanvas);
        expectRect(t.rect->screenRect(), c.onScreen);
        ASSERT_TRUE(events().press(*t.button));
        EXPECT_NEAR(recorder->position.x, c.onScreen.center().x, 1e-3f);
        EXPECT_NEAR(recorder->position.y, c.onScreen.center().y, 1e-3f);
        EXPECT_TRUE(events().release(*t.button));
        // A finger on the new place finds the button; on the old one (where it moved) it does not.
        EXPECT_EQ(events().raycast(c.onScreen.center()), t.button);
        if (!c.onScreen.contains({480, 280})) {
            EXPECT_NE(events().raycast({480, 280}), t.button);
        }

        eng.destroy(t.panel);
        eng.destroy(t.other);
        canvas->referenceResolution = {1920, 1080};
        eng.service<Screen>().setResolution(1920, 1080, true);
        frame();
    }
}
