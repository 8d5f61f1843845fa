// A running engine with one empty scene holding a 1920 x 1080 canvas, and helpers that place
// widgets by their rectangle on the canvas and drive a finger through whole frames.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace uitest {

/// A child `name` of `parent` with an image whose rectangle is (x, y, w, h) in the parent, from
/// the bottom-left.
inline engine::GameObject* placeWidget(engine::GameObject* parent, const std::string& name, float x, float y, float w,
                                       float h) {
    engine::GameObject* g = parent->addChild(name);
    auto* rt = g->addComponent<engine::RectTransform>();
    rt->setAnchors({0, 0});
    rt->pivot = {0, 0};
    rt->sizeDelta = {w, h};
    rt->setAnchoredPosition({x, y});
    g->addComponent<engine::Image>();
    return g;
}

struct UiFixture : ::testing::Test {
    engine::Engine eng;
    engine::GameObject* canvasObject = nullptr;
    engine::Canvas* canvas = nullptr;

    UiFixture() {
        eng.log().setSink(nullptr);
        eng.addScene({"ui", [](engine::Scene&) {}});
        eng.loadSceneNow(0);
        canvasObject = eng.createObject("Canvas");
        canvasObject->addComponent<engine::RectTransform>();
        canvas = canvasObject->addComponent<engine::Canvas>();
    }

    /// A widget with an image whose rectangle is (x, y, w, h) in its parent, from the bottom-left.
    engine::GameObject* widget(engine::GameObject* parent, const std::string& name, float x, float y, float w, float h) {
        return placeWidget(parent, name, x, y, w, h);
    }
    engine::GameObject* widget(const std::string& name, float x, float y, float w, float h) {
        return widget(canvasObject, name, x, y, w, h);
    }

    engine::Input& input() { return eng.service<engine::Input>(); }
    engine::EventSystem& events() { return eng.service<engine::EventSystem>(); }
    void frame() { eng.runFrame(1.0f / 60); }
    /// Finger 0 goes down at p and the frame runs.
    void down(engine::Vector2 p, int finger = 0) { input().fingerDown(finger, p); frame(); }
    void move(engine::Vector2 p, int finger = 0) { input().fingerMove(finger, p); frame(); }
    void up(int finger = 0) { input().fingerUp(finger); frame(); }
    void tapAt(engine::Vector2 p) { down(p); up(); }
};

}  // namespace uitest
