#include "content/garage/garage_scene.h"

#include "content/garage/garage_pages.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/garage/camera_rotation.h"
#include "game/garage/selected_button.h"

namespace content {

namespace {

using game::garage_ui;

/// The preview car's stand: the pivot of the orbit camera sits on it.
constexpr engine::Vector3 kPreviewPose{-5.0f, 0.7f, 4.8f};

/// Height of the floor's top. A car at rest stands 3 to 9 cm above the ground under its origin
/// (the car templates' chassis frame), so with the floor this far under the preview pose a new
/// preview drops at most a few centimetres and settles at once instead of falling in from high up.
constexpr float kFloorTop = kPreviewPose.y - 0.09f;

/// Half the floor's size along x and z, metres; the orbit camera never looks past its edge.
constexpr float kFloorHalf = 15.0f;

std::shared_ptr<engine::Mesh> quadMesh(float halfWidth, float halfDepth) {
    auto m = std::make_shared<engine::Mesh>();
    m->name = "garageQuad";
    m->vertices = {{-halfWidth, 0, -halfDepth}, {halfWidth, 0, -halfDepth}, {halfWidth, 0, halfDepth}, {-halfWidth, 0, halfDepth}};
    m->normals = {{0, 1, 0}, {0, 1, 0}, {0, 1, 0}, {0, 1, 0}};
    m->uvs = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    m->indices = {0, 2, 1, 0, 3, 2};
    return m;
}

engine::GameObject* addSurface(engine::Scene& scene, const std::string& name, const engine::Vector3& position, const engine::Vector3& euler,
                float halfWidth, float halfDepth, const engine::Color& colour) {
    engine::GameObject* g = scene.createRoot(name);
    g->transform().localPosition = position;
    g->transform().localRotation = engine::Quaternion::euler(euler);
    g->addComponent<engine::MeshFilter>()->mesh = quadMesh(halfWidth, halfDepth);
    auto material = std::make_shared<engine::Material>(name, "Standard");
    material->setColor("_Color", colour);
    g->addComponent<engine::MeshRenderer>()->setSharedMaterial(material);
    return g;
}

void buildStand(engine::Scene& scene) {
    // The floor under the car, a backdrop behind it and a sun; the car stands at the pivot. The
    // floor is a solid box whose top is the drawn surface, so the previewed car rests on it.
    engine::GameObject* floor = addSurface(scene, "garageFloor", {kPreviewPose.x, kFloorTop, kPreviewPose.z}, {0, 0, 0},
                                           kFloorHalf, kFloorHalf, {0.16f, 0.16f, 0.18f, 1});
    auto* slab = floor->addComponent<engine::BoxCollider>();
    slab->center = {0, -0.5f, 0};
    slab->size = {2 * kFloorHalf, 1, 2 * kFloorHalf};
    addSurface(scene, "garageBackdrop", {kPreviewPose.x, kFloorTop + 6.0f, kPreviewPose.z + 12.0f}, {-90, 0, 0}, kFloorHalf, 6,
               {0.08f, 0.09f, 0.12f, 1});
    engine::GameObject* sun = scene.createRoot("garageSun");
    sun->transform().localRotation = engine::Quaternion::euler(50, -30, 0);
    sun->addComponent<engine::Light>()->intensity = 1.1f;

    engine::GameObject* pivot = scene.createRoot("cameraPivot");
    pivot->transform().localPosition = kPreviewPose;
    pivot->addComponent<game::camera_rotation>();
    engine::GameObject* cam = pivot->addChild("Main Camera");
    cam->tag = "MainCamera";
    cam->transform().localPosition = {0.0f, 1.4f, -6.5f};
    cam->transform().localRotation = engine::Quaternion::euler(9, 0, 0);
    auto* camera = cam->addComponent<engine::Camera>();
    camera->fieldOfView = 45;
    camera->backgroundColor = {0.05f, 0.05f, 0.07f, 1};
}

}  // namespace

void buildGarageFrame(engine::GameObject& canvas, garage_ui& ui) {
    engine::Ref<garage_ui> screen(&ui);
    struct navEntry { const char* argument; const char* caption; };
    const navEntry entries[] = {{"dealership_panel", "DEALERSHIP"}, {"garage_panel", "GARAGE"}, {"map_selection_panel", "MAPS"},
                                {"settings_panel", "SETTINGS"}, {"ShopPanel", "SHOP"}};
    uiImage(canvas, "navigationBar", {0, 990, 1920, 90}, {0, 0, 0, 200});
    float x = 20;
    for (const navEntry& e : entries) {
        const std::string arg = e.argument;
        const std::string name = "navigation_bar(" + arg + ")";
        uiButton(canvas, name, {x, 1000, 230, 70}, e.caption, bindingName("garage_ui", "navigation_bar", arg),
                 onScreen(screen, [arg](garage_ui& g) { g.navigation_bar(arg); }));
        x += 250;
    }
    ui.wallet_text = uiLabel(canvas, "wallet_text", {1480, 1000, 420, 70}, "", 34, engine::TextAlignment::MiddleRight);

    // The specification card, shown on the dealership and the garage page, carries the six variant
    // buttons both pages share.
    engine::GameObject* card = &uiImage(canvas, "car_specifications", {20, 330, 440, 640}, kCardColour)->gameObject();
    ui.car_specifications = card;
    ui.car_name_text = uiLabel(*card, "car_name_text", {20, 560, 400, 60}, "", 40);
    ui.horse_power_text = uiLabel(*card, "horse_power_text", {20, 490, 400, 50}, "", 30, engine::TextAlignment::MiddleLeft);
    ui.torque_text = uiLabel(*card, "torque_text", {20, 440, 400, 50}, "", 30, engine::TextAlignment::MiddleLeft);
    ui.weight_text = uiLabel(*card, "weight_text", {20, 390, 400, 50}, "", 30, engine::TextAlignment::MiddleLeft);
    ui.wheel_drive_text = uiLabel(*card, "wheel_drive_text", {20, 340, 400, 50}, "", 30, engine::TextAlignment::MiddleLeft);

    struct variantEntry {
        const char* name;
        const char* caption;
        box place;
        garage_ui::objectRef garage_ui::*object;
        garage_ui::labelRef garage_ui::*label;
    };
    const variantEntry variants[] = {
        {"stock_button", "STOCK", {20, 200, 125, 70}, &garage_ui::stock_button, &garage_ui::stock_button_text},
        {"drift_button", "DRIFT", {157, 200, 125, 70}, &garage_ui::drift_button, &garage_ui::drift_button_text},
        {"racing_button", "RACING", {295, 200, 125, 70}, &garage_ui::racing_button, &garage_ui::racing_button_text},
        {"stage_1_button", "STAGE 1", {20, 110, 125, 70}, &garage_ui::stage_1_button, &garage_ui::stage_1_button_text},
        {"stage_2_button", "STAGE 2", {157, 110, 125, 70}, &garage_ui::stage_2_button, &garage_ui::stage_2_button_text},
        {"stage_3_button", "STAGE 3", {295, 110, 125, 70}, &garage_ui::stage_3_button, &garage_ui::stage_3_button_text},
    };
    for (const variantEntry& v : variants) {
        const std::string name = v.name;
        engine::Button* b = uiButton(*card, name, v.place, v.caption, "", nullptr, kCardColour, name + "_text");
        ui.*v.object = &b->gameObject();
        ui.*v.label = b->gameObject().find(name + "_text")->getComponent<engine::Label>();
    }

    // The mode switch of the drift and racing buttons: the scene's own listeners, which run before
    // the ones the pages attach, set the drift caption's colour for the mode chosen.
    auto* modes = card->addComponent<game::selected_button>();
    engine::Ref<game::selected_button> switchRef(modes);
    modes->drift_or_racing_mode_button = {ui.drift_button->getComponent<engine::Button>(), ui.racing_button->getComponent<engine::Button>()};
    modes->drift_or_racing_mode_text = {ui.drift_button_text, ui.racing_button_text};
    modes->drift_or_racing_mode_button[0]->onClick.addPersistentListener(bindingName("selected_button", "drift_button_mode"),
                                                                         [switchRef] { switchRef->drift_button_mode(); });
    modes->drift_or_racing_mode_button[1]->onClick.addPersistentListener(bindingName("selected_button", "racing_button_mode"),
                                                                         [switchRef] { switchRef->racing_button_mode(); });
}

void buildGarageScene(engine::Scene& scene) {
    buildStand(scene);
    engine::GameObject* root = scene.createRoot("Canvas");
    root->addComponent<engine::RectTransform>();
    // The pages are laid out on the 1920 x 1080 reference: the whole of it stays on a screen of any
    // shape (4:3 shows bands above and below, a wide screen at the sides), centred.
    root->addComponent<engine::Canvas>()->scaleMode = engine::CanvasScaleMode::Expand;
    engine::GameObject* frame = root->addChild("garage_frame");
    auto* rt = frame->addComponent<engine::RectTransform>();
    rt->sizeDelta = {1920, 1080};
    auto* ui = root->addComponent<garage_ui>();
    ui->visible_panel = root;
    buildGarageFrame(*frame, *ui);
    buildDealershipPage(*frame, *ui);
    buildGaragePage(*frame, *ui);
    buildMapPage(*frame, *ui);
    buildSettingsPage(*frame, *ui);
    buildShopPage(*frame, *ui);
}

}  // namespace content
