/*
 * Turns each frame's touches, or scripted calls, into pointer events on widgets. Both routes go
 * through pointerDown and pointerUp, which share a Pointer record of what was pressed and what
 * takes drags. Records of real fingers live in pointers_ from Began to the end of the touch, while
 * scripted presses wait in scripted_ for release, out of reach of the per-frame clean-up. The
 * input service must have built its touch list before processFrame runs.
 */
#include "engine/ui/event_system.h"

#include <algorithm>

#include "engine/core/guard.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"

namespace engine {

namespace {

// Builds the whole list before any handler is called, so a handler that adds components to the
// object does not disturb this loop.
template <typename H>
std::vector<H*> handlersOn(GameObject& g) {
    std::vector<H*> out;
    if (!g.activeInHierarchy()) return out;
    for (auto& c : g.components())
        if (auto* h = dynamic_cast<H*>(c.get()); h && c->isActiveAndEnabled() && !c->isDestroyQueued()) out.push_back(h);
    return out;
}

// True when `g` has a live handler of kind H (handlersOn is not empty), without building the list.
template <typename H>
bool hasHandler(GameObject& g) {
    if (!g.activeInHierarchy()) return false;
    for (auto& c : g.components())
        if (dynamic_cast<H*>(c.get()) && c->isActiveAndEnabled() && !c->isDestroyQueued()) return true;
    return false;
}

// The first object from `from` up through its parents with a live handler of kind H.
template <typename H>
GameObject* handlerObject(GameObject* from) {
    for (GameObject* g = from; g; g = g->parent())
        if (hasHandler<H>(*g)) return g;
    return nullptr;
}

// A null `g` does nothing, so callers can pass the result of a failed search or an empty reference
// directly. The cast back to Component gives access to its guard.
template <typename H, typename F>
void execute(GameObject* g, const char* what, F&& call) {
    if (!g) return;
    for (H* h : handlersOn<H>(*g)) {
        auto* c = dynamic_cast<Component*>(h);
        c->guard(what, [&] { call(*h); });
    }
}

// A widget the scripted helpers may use: active, and its control (if any) interactable.
bool usable(GameObject& w) {
    if (!w.activeInHierarchy()) return false;
    Selectable* s = w.getComponentInParent<Selectable>();
    return !s || s->isInteractable();
}

// Press and current position are both the widget's centre, so a scripted finger never appears to
// have travelled.
PointerEventData scriptedEvent(GameObject& w) {
    PointerEventData e;
    e.fingerId = kScriptedPointer;
    if (auto* rt = w.getComponent<RectTransform>()) e.position = rt->screenRect().center();
    e.pressPosition = e.position;
    e.target = &w;
    return e;
}

}  // namespace

EventSystem::EventSystem() {
    Engine& eng = Engine::current();
    eng.service<Input>();  // its start-of-frame step must run before ours
    eng.addFrameHook(FramePhase::Input, [this] { processFrame(); });
}

bool EventSystem::isPointerOverGameObject(int fingerId) const {
    auto it = over_.find(fingerId);
    return it != over_.end() && it->second;
}

// Walks the drawing list from its end, so the first match is the one drawn last, on top. Graphics
// that are not raycast targets let the touch through to what lies below.
GameObject* EventSystem::raycast(const Vector2& screenPosition) const {
    std::vector<Graphic*> list = graphicsInDrawOrder();
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        Graphic* g = *it;
        if (!g->raycastTarget) continue;
        RectTransform* rt = g->rectTransform();
        if (rt && rt->screenRect().contains(screenPosition)) return &g->gameObject();
    }
    return nullptr;
}

// A touch on a label inside a button climbs from the label to the button. The click and drag
// searches run after the pointer-down handlers, so they see any change those handlers made. With a
// null `hit` both references stay empty.
void EventSystem::pointerDown(Pointer& p, GameObject* hit, PointerEventData& e) {
    GameObject* down = handlerObject<PointerDownHandler>(hit);
    execute<PointerDownHandler>(down, "onPointerDown", [&](PointerDownHandler& h) { h.onPointerDown(e); });
    p.pressed = down ? down : handlerObject<PointerClickHandler>(hit);
    p.drag = handlerObject<DragHandler>(hit);
    p.pressPosition = e.position;
    p.position = e.position;
}

// Pressing button A and lifting over button B sends pointer-up to A and no click. The click target
// is looked up after the pointer-up handlers, so one that deactivates the widget also cancels its
// click. With nothing pressed, neither event is sent.
void EventSystem::pointerUp(Pointer& p, GameObject* hit, PointerEventData& e, bool click) {
    GameObject* pressed = p.pressed.get();
    if (!pressed) return;
    execute<PointerUpHandler>(pressed, "onPointerUp", [&](PointerUpHandler& h) { h.onPointerUp(e); });
    if (click && handlerObject<PointerClickHandler>(hit) == pressed)
        execute<PointerClickHandler>(pressed, "onPointerClick", [&](PointerClickHandler& h) { h.onPointerClick(e); });
}

void EventSystem::processFrame() {
    // A copy, so the loop and the clean-up after it work on the same list whatever the handlers
    // do.
    const std::vector<Touch> touches = Engine::current().service<Input>().touches();
    over_.clear();
    for (const Touch& t : touches) {
        GameObject* hit = raycast(t.position);
        over_[t.fingerId] = hit != nullptr;
        PointerEventData e{t.fingerId, t.position, t.deltaPosition, t.position, hit};
        auto it = pointers_.find(t.fingerId);
        switch (t.phase) {
        case TouchPhase::Began: {
            Pointer p;
            pointerDown(p, hit, e);
            pointers_[t.fingerId] = p;
            break;
        }
        case TouchPhase::Moved:
            // A finger with no record, one whose Began was not seen here, is ignored.
            if (it == pointers_.end()) break;
            it->second.position = t.position;
            e.pressPosition = it->second.pressPosition;
            execute<DragHandler>(it->second.drag.get(), "onDrag", [&](DragHandler& h) { h.onDrag(e); });
            break;
        case TouchPhase::Stationary:
            break;
        case TouchPhase::Ended:
        case TouchPhase::Canceled:
            if (it == pointers_.end()) break;
            e.pressPosition = it->second.pressPosition;
            pointerUp(it->second, hit, e, t.phase == TouchPhase::Ended);
            pointers_.erase(t.fingerId);
            break;
        }
    }
    // A finger that vanished without an end (the feeder was reset) leaves nothing pressed behind.
    std::erase_if(pointers_, [&](const auto& kv) {
        return std::none_of(touches.begin(), touches.end(), [&](const Touch& t) { return t.fingerId == kv.first; });
    });
}

// The second usable check runs after pointer-down: a widget that its own handler disabled gets no
// click. True means the widget was usable, not that a handler took the event.
bool EventSystem::tap(GameObject& widget) {
    if (!usable(widget)) return false;
    PointerEventData e = scriptedEvent(widget);
    Pointer p;
    pointerDown(p, &widget, e);
    pointerUp(p, &widget, e, usable(widget));
    return true;
}

// Pressing a held widget again returns true without a second pointer-down, so one release is
// enough to undo repeated presses.
bool EventSystem::press(GameObject& widget) {
    if (!usable(widget)) return false;
    for (auto& [w, p] : scripted_)
        if (w.get() == &widget) return true;  // already held
    PointerEventData e = scriptedEvent(widget);
    Pointer p;
    pointerDown(p, &widget, e);
    scripted_.push_back({Ref<GameObject>(&widget), p});
    return true;
}

bool EventSystem::release(GameObject& widget) {
    std::erase_if(scripted_, [](const auto& entry) { return !entry.first; });
    auto it = std::find_if(scripted_.begin(), scripted_.end(), [&](const auto& entry) { return entry.first.get() == &widget; });
    if (it == scripted_.end()) return false;
    // Copied and erased before the handlers run, because a handler may itself call press or
    // release and change scripted_, which would invalidate `it`.
    Pointer p = it->second;
    scripted_.erase(it);
    PointerEventData e = scriptedEvent(widget);
    pointerUp(p, &widget, e, usable(widget));
    return true;
}

bool EventSystem::setSliderValue(Slider& slider, float value) {
    if (!slider.isInteractable()) return false;
    slider.setValue(value);
    return true;
}

}  // namespace engine
