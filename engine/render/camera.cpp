/*
 * Looks cameras up through the engine on each call, keeping no list of its own, and takes the
 * aspect from the screen service's current size.
 */
#include "engine/render/camera.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/render/screen.h"

namespace engine {

float Camera::aspect() const {
    Screen& s = Engine::current().service<Screen>();
    return static_cast<float>(s.width()) / static_cast<float>(s.height());
}

Camera* Camera::main() {
    for (Camera* c : Engine::current().findObjectsOfType<Camera>())
        if (c->isActiveAndEnabled() && c->gameObject().tag == "MainCamera") return c;
    return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> out;
    for (Camera* c : Engine::current().findObjectsOfType<Camera>())
        if (c->isActiveAndEnabled()) out.push_back(c);
    // The sort is stable, so cameras of equal depth keep the order the engine listed them in.
    std::stable_sort(out.begin(), out.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
    return out;
}

}  // namespace engine
