/*
 * Builds the start-up screen from two roots: a canvas with a full-screen background, a partly
 * filled circle and a title, and a separate object that carries the loader. The widgets are set up
 * once here; the loader is handed the circle object, so the circle has to be made before it.
 */
#include "content/start_scene.h"

#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "game/scene_flow/game_loader.h"

namespace content {

void buildStartScene(engine::Scene& scene) {
    engine::GameObject* canvasObject = scene.createRoot("Canvas");
    canvasObject->addComponent<engine::RectTransform>();
    canvasObject->addComponent<engine::Canvas>();

    engine::GameObject* background = canvasObject->addChild("background");
    auto* bgRect = background->addComponent<engine::RectTransform>();
    // Corner-to-corner anchors with no size delta keep the background as large as the canvas.
    bgRect->anchorMin = {0, 0};
    bgRect->anchorMax = {1, 1};
    bgRect->sizeDelta = {0, 0};
    background->addComponent<engine::Image>()->color = {0.06f, 0.07f, 0.09f, 1};

    engine::GameObject* circle = canvasObject->addChild("progressCircle");
    auto* rect = circle->addComponent<engine::RectTransform>();
    rect->setAnchors({0.5f, 0.5f});
    rect->sizeDelta = {140, 140};
    auto* image = circle->addComponent<engine::Image>();
    image->type = engine::ImageType::Filled;
    image->fillMethod = engine::FillMethod::Radial360;
    // The missing quarter of the ring makes its rotation visible; a full circle would look still.
    image->setFillAmount(0.75f);
    image->color = {0.95f, 0.55f, 0.1f, 1};

    engine::GameObject* title = canvasObject->addChild("title");
    auto* titleRect = title->addComponent<engine::RectTransform>();
    titleRect->setAnchors({0.5f, 0.5f});
    titleRect->setAnchoredPosition({0, -160});
    titleRect->sizeDelta = {900, 80};
    auto* label = title->addComponent<engine::Label>();
    label->text = "SLIPANGLE";
    label->fontSize = 56;
    label->alignment = engine::TextAlignment::MiddleCenter;

    engine::GameObject* loaderObject = scene.createRoot("game_loader");
    // The loader gets the object, not its image.
    loaderObject->addComponent<game::game_loader>()->progressCircle = circle;
}

}  // namespace content
