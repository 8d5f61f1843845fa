// Turns touches into widget events, once per frame at the start of the frame (after the input
// service has built the touch list), and offers the same events to scripted input.
//
// For each touch the widget under it is the top-most active raycast target (see canvas.h for the
// order). An event goes to the first object, from that widget up through its parents, that has an
// active, enabled handler of its kind, and to every such handler on that object:
//   Began   pointer-down (the pressed object is the one that took it or, when none did, the one
//           that takes clicks);
//   Moved   drag, to the first drag handler found when the finger went down;
//   Ended   pointer-up to the pressed object wherever the finger is now, then a click when the
//           object that takes clicks under the finger is the pressed object;
//   Canceled pointer-up, no click.
// Every handler call is guarded: one that throws is logged and the rest of the frame goes on.
#pragma once
#include <map>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/ui/pointer_events.h"

namespace engine {

class Slider;

/// The interface event system of the running engine.
class EventSystem : public Service {
public:
    /// Registers the per-frame step (after the input service's own).
    EventSystem();

    /// True when the finger with `fingerId` touches the screen in this frame over a raycast target.
    bool isPointerOverGameObject(int fingerId) const;
    /// The top-most raycast-target widget at `screenPosition` (pixels from the bottom-left), or null.
    GameObject* raycast(const Vector2& screenPosition) const;

    // Scripted input ---------------------------------------------------------------------
    /// Pointer-down, pointer-up and click on `widget` when it is active and its control (if any)
    /// interactable; returns false, doing nothing, otherwise.
    bool tap(GameObject& widget);
    /// Pointer-down on `widget` (a hold button) under the same condition as tap.
    bool press(GameObject& widget);
    /// Lifts the scripted finger pressed on `widget`: pointer-up, then a click when the widget is
    /// still active and interactable. Returns false when press was not called for it.
    bool release(GameObject& widget);
    /// Sets the slider's value as the player would (raising its event on a change) when it is
    /// active and interactable; returns false otherwise.
    bool setSliderValue(Slider& slider, float value);

    /// Engine use: the per-frame step.
    void processFrame();

private:
    struct Pointer {
        Ref<GameObject> pressed;  // took the pointer-down (or takes clicks)
        Ref<GameObject> drag;     // takes the drag events
        Vector2 pressPosition;
        Vector2 position;
    };
    void pointerDown(Pointer& p, GameObject* hit, PointerEventData& e);
    void pointerUp(Pointer& p, GameObject* hit, PointerEventData& e, bool click);

    std::map<int, Pointer> pointers_;
    std::map<int, bool> over_;
    std::vector<std::pair<Ref<GameObject>, Pointer>> scripted_;
};

}  // namespace engine
