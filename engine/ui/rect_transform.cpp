/*
 * Works out where a widget lies, first in its parent's space, then on its root canvas and on the
 * screen. size() climbs the parents until a root canvas or a missing rectangle ends the climb, and
 * rect() and anchorReference() build on it. sync() reconciles the anchored position with the
 * transform, and has to run on the whole chain before corners are transformed. canvasRect() keeps
 * its last result together with its inputs and lays out again when one differs; screenRect()
 * scales that result.
 */
#include "engine/ui/rect_transform.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"

namespace engine {

namespace {
RectTransform* parentRect(const GameObject& g) {
    return g.parent() ? g.parent()->getComponent<RectTransform>() : nullptr;
}
}  // namespace

bool RectTransform::drivenByCanvas() const {
    const Canvas* c = gameObject().getComponent<Canvas>();
    // A canvas nested in another one is not driven; it is laid out from its anchors like an
    // ordinary widget.
    return c && c->isRootCanvas();
}

Canvas* RectTransform::canvas() const { return gameObject().getComponentInParent<Canvas>(); }

Vector2 RectTransform::size() const {
    if (drivenByCanvas()) return gameObject().getComponent<Canvas>()->size();
    // A parent without a layout rectangle counts as a point: only the size delta is left.
    RectTransform* p = parentRect(gameObject());
    Vector2 ps = p ? p->size() : Vector2{};
    // In a parent 200 wide, anchors at 0 and 1 with a size delta of -20 give 200 * 1 - 20 = 180;
    // equal anchors leave just the size delta.
    return {ps.x * (anchorMax.x - anchorMin.x) + sizeDelta.x, ps.y * (anchorMax.y - anchorMin.y) + sizeDelta.y};
}

Rect RectTransform::rect() const {
    Vector2 s = size();
    // The root canvas ignores its pivot field and has its origin at the centre, which
    // layOutOnCanvas() relies on when it adds half the canvas size.
    Vector2 pv = drivenByCanvas() ? Vector2{0.5f, 0.5f} : pivot;
    return {-pv.x * s.x, -pv.y * s.y, s.x, s.y};
}

Vector2 RectTransform::anchorReference() const {
    // The anchor point in the parent's space: between the two anchor corners, at the pivot.
    RectTransform* p = parentRect(gameObject());
    Rect pr = p ? p->rect() : Rect{};
    // Anchors at 0.2 and 0.6 with a pivot of 0.5 give 0.2 + 0.4 * 0.5 = 0.4 of the parent's width.
    float ax = anchorMin.x + (anchorMax.x - anchorMin.x) * pivot.x;
    float ay = anchorMin.y + (anchorMax.y - anchorMin.y) * pivot.y;
    return {pr.x + pr.width * ax, pr.y + pr.height * ay};
}

void RectTransform::sync() {
    if (drivenByCanvas()) return;  // the root canvas's own space is the canvas space
    Vector2 ref = anchorReference();
    Vector3& lp = transform().localPosition;
    // A position that differs from the last one written was set from outside, so the offset is
    // taken from it. With the reference at 100 and an offset of -20, 80 is written; if code then
    // moves the object to 60, the offset becomes -40. Before the first sync there is nothing to
    // compare with, so the stored offset wins over the transform.
    if (synced_ && !(lp == lastWritten_)) anchored_ = {lp.x - ref.x, lp.y - ref.y};
    lp = {ref.x + anchored_.x, ref.y + anchored_.y, lp.z};
    lastWritten_ = lp;
    synced_ = true;
}

Vector2 RectTransform::anchoredPosition() {
    sync();
    return anchored_;
}

void RectTransform::setAnchoredPosition(const Vector2& p) {
    // Takes in a direct move of the transform first. Otherwise the sync below would still see that
    // move and replace `p` with an offset derived from it.
    sync();
    anchored_ = p;
    sync();
}

Vector3 RectTransform::localPosition() {
    sync();
    return transform().localPosition;
}

void RectTransform::setLocalPosition(const Vector3& p) {
    // Makes sure a position has been written once; on a widget never synced, the second call would
    // overwrite `p` with the stored offset.
    sync();
    transform().localPosition = p;
    sync();
}

Rect RectTransform::canvasRect() {
    if (layoutCurrent()) return layout_.onCanvas;
    // Cleared before the canvas lookup, so that with no canvas it stays false and screenRect() can
    // tell.
    layout_.valid = false;
    Canvas* c = canvas();
    if (!c) return {};
    Canvas* root = c->rootCanvas();
    Rect r = layOutOnCanvas(*root);
    // Recorded after the layout, because sync() may change the local positions, offsets and last
    // written values that the snapshot holds.
    rememberLayout(*root, r, root->scaleFactor());
    return r;
}

Rect RectTransform::layOutOnCanvas(Canvas& root) {
    // Lay out the chain from the top down, so every parent's local position is current.
    std::vector<RectTransform*> chain;
    for (GameObject* g = &gameObject(); g; g = g->parent())
        if (auto* rt = g->getComponent<RectTransform>()) chain.push_back(rt);
    // The chain was gathered from the widget upwards, so reverse order visits parents first. It
    // includes rectangles above the canvas too.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) (*it)->sync();

    Rect r = rect();
    const Vector3 corners[4] = {{r.x, r.y, 0}, {r.xMax(), r.y, 0}, {r.x, r.yMax(), 0}, {r.xMax(), r.yMax(), 0}};
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
    for (int i = 0; i < 4; ++i) {
        Vector3 onCanvas = root.transform().inverseTransformPoint(transform().transformPoint(corners[i]));
        // The first corner seeds all four bounds; starting from 0 would stretch a box spanning 100
        // to 200 back to 0.
        if (i == 0 || onCanvas.x < minX) minX = onCanvas.x;
        if (i == 0 || onCanvas.y < minY) minY = onCanvas.y;
        if (i == 0 || onCanvas.x > maxX) maxX = onCanvas.x;
        if (i == 0 || onCanvas.y > maxY) maxY = onCanvas.y;
    }
    // The root canvas's origin is its centre.
    Vector2 half = root.size() * 0.5f;
    // On a canvas 1920 wide, a left edge 100 left of the centre becomes -100 + 960 = 860 from the
    // left.
    return {minX + half.x, minY + half.y, maxX - minX, maxY - minY};
}

namespace {
// Bit for bit the same value: a rectangle worked out from the same bits is the same rectangle.
template <typename V>
bool sameBits(const V& a, const V& b) {
    // Unlike ==, this lets a NaN match itself, and it tells 0 from -0, which costs at most another
    // layout.
    return std::memcmp(&a, &b, sizeof(V)) == 0;
}
}  // namespace

bool RectTransform::layoutCurrent() const {
    const LayoutCache& k = layout_;
    // This test has to precede any use of the remembered pointers, which may no longer be valid
    // once the structure has changed.
    if (!k.valid || k.structureVersion != Engine::structureVersion() || !Engine::exists()) return false;
    // With the structure unchanged, the remembered canvas and layouts are still attached.
    const Screen& screen = Engine::current().service<Screen>();
    if (screen.width() != k.screenWidth || screen.height() != k.screenHeight) return false;
    if (!sameBits(k.root->referenceResolution, k.referenceResolution) ||
        !sameBits(k.root->matchWidthOrHeight, k.matchWidthOrHeight) || k.root->scaleMode != k.scaleMode)
        return false;
    const GameObject* g = &gameObject();
    for (const LayoutLevel& l : k.chain) {
        if (g != l.object) return false;  // a new parent somewhere up the chain
        const Transform& t = g->transform();
        // Local values at every level are enough: with no change in any of them, the world
        // transforms built from them are unchanged too.
        if (!sameBits(t.localPosition, l.localPosition) || !sameBits(t.localRotation, l.localRotation) ||
            !sameBits(t.localScale, l.localScale))
            return false;
        if (const RectTransform* rt = l.rect) {
            if (!sameBits(rt->anchorMin, l.anchorMin) || !sameBits(rt->anchorMax, l.anchorMax) ||
                !sameBits(rt->pivot, l.pivot) || !sameBits(rt->sizeDelta, l.sizeDelta) ||
                !sameBits(rt->anchored_, l.anchored) || !sameBits(rt->lastWritten_, l.lastWritten) || rt->synced_ != l.synced)
                return false;
        }
        g = g->parent();
    }
    // Objects left over above the remembered chain also mean that the layout is out of date.
    return g == nullptr;
}

void RectTransform::rememberLayout(Canvas& root, const Rect& onCanvas, float scale) {
    LayoutCache& k = layout_;
    const Screen& screen = Engine::current().service<Screen>();
    k.structureVersion = Engine::structureVersion();
    k.root = &root;
    k.referenceResolution = root.referenceResolution;
    k.matchWidthOrHeight = root.matchWidthOrHeight;
    k.scaleMode = root.scaleMode;
    k.screenWidth = screen.width();
    k.screenHeight = screen.height();
    k.onCanvas = onCanvas;
    k.scale = scale;
    k.chain.clear();
    // Objects without a rectangle are recorded as well, since their transforms still move the
    // widget. The order, from the widget upwards, is the one layoutCurrent() walks.
    for (const GameObject* g = &gameObject(); g; g = g->parent()) {
        LayoutLevel l;
        l.object = g;
        const Transform& t = g->transform();
        l.localPosition = t.localPosition;
        l.localRotation = t.localRotation;
        l.localScale = t.localScale;
        if (const auto* rt = g->getComponent<RectTransform>()) {
            l.rect = rt;
            l.anchorMin = rt->anchorMin;
            l.anchorMax = rt->anchorMax;
            l.pivot = rt->pivot;
            l.sizeDelta = rt->sizeDelta;
            l.anchored = rt->anchored_;
            l.lastWritten = rt->lastWritten_;
            l.synced = rt->synced_;
        }
        k.chain.push_back(l);
    }
    k.valid = true;
}

Rect RectTransform::screenRect() {
    Rect r = canvasRect();
    if (!layout_.valid) return {};  // on no canvas
    float s = layout_.scale;
    return {r.x * s, r.y * s, r.width * s, r.height * s};
}

}  // namespace engine
