/*
 * Works out a canvas's scale and size from the render resolution, and flattens the scene's
 * graphics into one drawing list. A nested canvas takes its scale and size from its root but keeps
 * its own sort order. The list is built afresh on each call and holds raw pointers;
 * EventSystem::raycast walks it backwards to find the top-most target.
 */
#include "engine/ui/canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/render/screen.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"

namespace engine {

void Canvas::awake() { Engine::current().service<EventSystem>(); }

bool Canvas::isRootCanvas() const {
    GameObject* p = gameObject().parent();
    return !p || !p->getComponentInParent<Canvas>();
}

Canvas* Canvas::rootCanvas() {
    Canvas* top = this;
    for (GameObject* g = gameObject().parent(); g; g = g->parent())
        if (auto* c = g->getComponent<Canvas>()) top = c;
    return top;
}

// On a 3840 x 1080 screen with the default reference the ratios are 2 and 1, so the logarithms 1
// and 0 blend at 0.5 to a factor of about 1.41; Expand gives 1.
float Canvas::scaleFactor() const {
    const Canvas* root = const_cast<Canvas*>(this)->rootCanvas();
    if (root != this) return root->scaleFactor();
    Screen& screen = Engine::current().service<Screen>();
    float refW = std::max(referenceResolution.x, 1.0f), refH = std::max(referenceResolution.y, 1.0f);
    float logW = std::log2(static_cast<float>(screen.width()) / refW);
    float logH = std::log2(static_cast<float>(screen.height()) / refH);
    if (scaleMode == CanvasScaleMode::Expand) return std::exp2(std::min(logW, logH));
    float m = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    return std::exp2(logW + (logH - logW) * m);
}

Vector2 Canvas::size() const {
    Screen& screen = Engine::current().service<Screen>();
    float s = scaleFactor();
    return {static_cast<float>(screen.width()) / s, static_cast<float>(screen.height()) / s};
}

namespace {
struct DrawItem {
    int sortOrder;
    Graphic* graphic;
};

// `canvas` is the nearest canvas at or above `g`, null outside any canvas, where graphics are
// skipped. An inactive object drops its whole subtree.
void collect(GameObject& g, Canvas* canvas, std::vector<DrawItem>& out) {
    if (!g.activeSelf() || g.isDestroyQueued()) return;
    if (auto* c = g.getComponent<Canvas>()) {
        if (!c->enabled()) return;  // a switched-off canvas hides its whole tree
        canvas = c;
    }
    if (canvas)
        for (auto& comp : g.components())
            if (auto* gr = dynamic_cast<Graphic*>(comp.get()); gr && gr->enabled() && !gr->isDestroyQueued())
                out.push_back({canvas->sortOrder, gr});
    for (auto& ch : g.children()) collect(*ch, canvas, out);
}
}  // namespace

std::vector<Graphic*> graphicsInDrawOrder() {
    std::vector<DrawItem> items;
    Engine::current().forEachRoot([&](GameObject& r) { collect(r, nullptr, items); });
    // The sort must be stable: items of equal order keep the hierarchy order in which collect
    // found them.
    std::stable_sort(items.begin(), items.end(), [](const DrawItem& a, const DrawItem& b) { return a.sortOrder < b.sortOrder; });
    std::vector<Graphic*> out;
    out.reserve(items.size());
    for (auto& it : items) out.push_back(it.graphic);
    return out;
}

}  // namespace engine
