// What the event system tells widgets about a finger. A component receives an event by deriving
// from the matching handler class as well as from Component; the event system calls every active,
// enabled handler of that kind on the first object, from the widget under the finger up through
// its parents, that has one.
#pragma once
#include "engine/core/math.h"

namespace engine {

class GameObject;

/// One pointer event.
struct PointerEventData {
    int fingerId = 0;          ///< the touch's finger id; kScriptedPointer for scripted input
    Vector2 position;          ///< where the finger is, screen pixels from the bottom-left corner
    Vector2 delta;             ///< movement since the previous frame, screen pixels
    Vector2 pressPosition;     ///< where the finger went down, screen pixels
    GameObject* target = nullptr;  ///< the widget under the finger when the event was raised, or null
};

/// Finger id of events raised by the scripted-input helpers of the event system.
inline constexpr int kScriptedPointer = -100;

/// Receives pointer-down events of its widget.
class PointerDownHandler {
public:
    virtual ~PointerDownHandler() = default;
    /// A finger went down on the widget.
    virtual void onPointerDown(const PointerEventData& e) = 0;
};

/// Receives pointer-up events of the widget that got the pointer-down, wherever the finger is lifted.
class PointerUpHandler {
public:
    virtual ~PointerUpHandler() = default;
    /// The finger that went down on the widget was lifted (or the touch was cancelled).
    virtual void onPointerUp(const PointerEventData& e) = 0;
};

/// Receives clicks: a finger that went down on the widget and was lifted over it again.
class PointerClickHandler {
public:
    virtual ~PointerClickHandler() = default;
    /// The widget was clicked.
    virtual void onPointerClick(const PointerEventData& e) = 0;
};

/// Receives the movement of a finger that went down on the widget.
class DragHandler {
public:
    virtual ~DragHandler() = default;
    /// The finger that went down on the widget moved.
    virtual void onDrag(const PointerEventData& e) = 0;
};

}  // namespace engine
