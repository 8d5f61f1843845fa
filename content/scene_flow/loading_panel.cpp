// The loading panel: a full-screen cover of seven vertical blocker stripes over the target's
// preview picture, with a progress circle and a label. Fading the stripes one by one uncovers the
// preview while the next scene is prepared.
#include "content/scene_flow/loading_panel.h"

#include "content/locations/ui_kit.h"
#include "engine/ui/canvas.h"
#include "game/scene_flow/animated_scene_loader.h"

namespace content {

namespace {
constexpr int kBlockers = 7;

std::unique_ptr<engine::GameObject> buildPanel() {
    auto root = std::make_unique<engine::GameObject>("load_scene_panel");
    auto* rect = root->addComponent<engine::RectTransform>();
    rect->anchorMin = {0, 0};
    rect->anchorMax = {1, 1};
    rect->sizeDelta = {0, 0};
    // A canvas of its own draws the panel over every other widget of the scene.
    root->addComponent<engine::Canvas>()->sortOrder = 100;
    addImage(*root, "background", {{0.5f, 0.5f}, {0, 0}, {1920, 1080}}, {0.02f, 0.02f, 0.03f, 1});
    engine::Image* preview = addImage(*root, "preview_image", {{0.5f, 0.5f}, {0, 60}, {1600, 900}}, {1, 1, 1, 1});
    auto* loader = root->addComponent<game::animated_scene_loader>();
    loader->preview_image = preview;
    const float stripe = 1920.0f / kBlockers;
    for (int i = 0; i < kBlockers; ++i) {
        float shade = 0.07f + 0.02f * static_cast<float>(i % 3);
        engine::Image* b = addImage(*root, "image_blocker_" + std::to_string(i),
                                    {{0, 0.5f}, {stripe * (static_cast<float>(i) + 0.5f), 0}, {stripe + 1, 1080}},
                                    {shade, shade, shade + 0.02f, 1});
        loader->image_blockers.push_back(&b->gameObject());
    }
    engine::Image* circle = addImage(*root, "progress_circle", {{1, 0}, {-120, 120}, {110, 110}}, kAccentColor);
    circle->type = engine::ImageType::Filled;
    circle->fillMethod = engine::FillMethod::Radial360;
    circle->setFillAmount(0.8f);
    loader->progress_circle = circle;
    loader->progress_text = addLabel(*root, "progress_text", {{1, 0}, {-420, 120}, {420, 80}}, "LOADING", 44,
                                     engine::TextAlignment::MiddleRight);
    return root;
}

std::unique_ptr<engine::GameObject> buildLabel(const std::string& name, const std::string& text) {
    auto root = std::make_unique<engine::GameObject>(name);
    auto* rect = root->addComponent<engine::RectTransform>();
    rect->setAnchors({0.5f, 0.5f});
    rect->sizeDelta = {900, 120};
    addImage(*root, "background", {{0.5f, 0.5f}, {0, 0}, {900, 120}}, kPanelColor);
    addLabel(*root, "text", {{0.5f, 0.5f}, {0, 0}, {880, 110}}, text, 48);
    return root;
}
}  // namespace

void registerLoadingPanel(engine::Resources& resources) {
    resources.addTemplate("Preview Scenes Images/load_scene_panel", &buildPanel);
    resources.addTemplate("Preview Scenes Images/loaderLabel", [] { return buildLabel("loaderLabel", "LOADING..."); });
    resources.addTemplate("Preview Scenes Images/loaderLabelFromLocation",
                          [] { return buildLabel("loaderLabelFromLocation", "BACK TO THE GARAGE..."); });
}

}  // namespace content
