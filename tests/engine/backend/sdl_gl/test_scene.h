// Small scenes for the drawing tests: boxes and a ground plane with plain or paint materials, a
// camera, a sun, and a canvas with widgets placed in its 1920 x 1080 reference units.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "support/window_fixture.h"

namespace wintest {

/// A box of `size` metres centred on its origin.
inline std::shared_ptr<engine::Mesh> boxMesh(const engine::Vector3& size) {
    auto m = std::make_shared<engine::Mesh>();
    const engine::Vector3 h = size * 0.5f;
    const engine::Vector3 n[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    for (const engine::Vector3& f : n) {
        // Two axes across the face.
        engine::Vector3 u = std::abs(f.y) > 0.5f ? engine::Vector3{1, 0, 0} : engine::Vector3{0, 1, 0};
        engine::Vector3 v = engine::cross(f, u);
        const auto base = static_cast<std::uint32_t>(m->vertices.size());
        for (int k = 0; k < 4; ++k) {
            float a = (k == 0 || k == 3) ? -1.0f : 1.0f, b = (k < 2) ? -1.0f : 1.0f;
            engine::Vector3 p = f + u * a + v * b;
            m->vertices.push_back({p.x * h.x, p.y * h.y, p.z * h.z});
            m->normals.push_back(f);
        }
        m->indices.insert(m->indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    return m;
}

/// A flat square of `size` metres on y = 0, without normals (the renderer computes them).
inline std::shared_ptr<engine::Mesh> planeMesh(float size) {
    auto m = std::make_shared<engine::Mesh>();
    const float h = size * 0.5f;
    m->vertices = {{-h, 0, -h}, {h, 0, -h}, {h, 0, h}, {-h, 0, h}};
    m->indices = {0, 2, 1, 0, 3, 2};
    return m;
}

/// A material of the standard shader with base colour `c`.
inline std::shared_ptr<engine::Material> plainMaterial(const engine::Color& c) {
    auto m = std::make_shared<engine::Material>("plain", "Standard");
    m->setColor("_Color", c);
    return m;
}

/// A car-paint material with its four properties.
inline std::shared_ptr<engine::Material> paintMaterial(const engine::Color& c, float power, float multiply, float smoothness) {
    auto m = std::make_shared<engine::Material>("paint", "CarPaint");
    m->setColor("Color_C2BC5332", c);
    m->setFloat("Vector1_D750DA70", power);
    m->setFloat("Vector1_B2D0DF3D", multiply);
    m->setFloat("Vector1_6F644E96", smoothness);
    return m;
}

/// An object drawing `mesh` with `material` at `position`.
inline engine::MeshRenderer* addMesh(engine::Scene& scene, const std::string& name, std::shared_ptr<engine::Mesh> mesh,
                                     std::shared_ptr<engine::Material> material, const engine::Vector3& position) {
    engine::GameObject* g = scene.createRoot(name);
    g->transform().localPosition = position;
    g->addComponent<engine::MeshFilter>()->mesh = std::move(mesh);
    auto* r = g->addComponent<engine::MeshRenderer>();
    r->setSharedMaterial(std::move(material));
    return r;
}

/// The main camera at `position` turned by Euler angles (degrees).
inline engine::Camera* addCamera(engine::Scene& scene, const engine::Vector3& position, const engine::Vector3& euler) {
    engine::GameObject* g = scene.createRoot("Main Camera");
    g->tag = "MainCamera";
    g->transform().localPosition = position;
    g->transform().localRotation = engine::Quaternion::euler(euler);
    return g->addComponent<engine::Camera>();
}

/// The sun turned by Euler angles (degrees).
inline engine::Light* addSun(engine::Scene& scene, const engine::Vector3& euler) {
    engine::GameObject* g = scene.createRoot("Sun");
    g->transform().localRotation = engine::Quaternion::euler(euler);
    return g->addComponent<engine::Light>();
}

/// A canvas root.
inline engine::GameObject* addCanvas(engine::Scene& scene) {
    engine::GameObject* g = scene.createRoot("Canvas");
    g->addComponent<engine::RectTransform>();
    g->addComponent<engine::Canvas>();
    return g;
}

/// A widget covering (x, y, w, h) of the canvas from its bottom-left corner, canvas units.
inline engine::GameObject* addWidget(engine::GameObject& parent, const std::string& name, float x, float y, float w, float h) {
    engine::GameObject* g = parent.addChild(name);
    auto* rt = g->addComponent<engine::RectTransform>();
    rt->setAnchors({0, 0});
    rt->pivot = {0, 0};
    rt->sizeDelta = {w, h};
    rt->setAnchoredPosition({x, y});
    return g;
}

/// A window case whose scene renders at the window's own size, one render pixel a window pixel.
class SceneWindowTest : public WindowTest {
protected:
    /// Opens the window, sets the render resolution to the window's and loads the scene `build`
    /// fills; false when there is no display and the case is skipped.
    bool openScene(std::function<void(engine::Scene&)> build) {
        WindowTest::SetUp();
        if (IsSkipped()) return false;
        engine_->service<engine::Screen>().setResolution(kWidth, kHeight, false);
        loadScene(std::move(build));
        return true;
    }
};

}  // namespace wintest
