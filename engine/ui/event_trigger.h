// Pointer-down and pointer-up events of a widget as listener lists that a scene can bind, for
// widgets whose press and release do something other than a click.
#pragma once
#include "engine/core/component.h"
#include "engine/ui/event.h"
#include "engine/ui/pointer_events.h"

namespace engine {

/// Raises its events when a finger goes down on its widget and when that finger is lifted.
class EventTrigger : public Component, public PointerDownHandler, public PointerUpHandler {
public:
    /// Raised when a finger goes down on the widget.
    Event<> onPointerDownEvent;
    /// Raised when the finger that went down on the widget is lifted, wherever it is.
    Event<> onPointerUpEvent;
    /// Names the events after the object for log lines.
    void awake() override;
    /// Raises onPointerDownEvent.
    void onPointerDown(const PointerEventData& e) override { onPointerDownEvent.invoke(); }
    /// Raises onPointerUpEvent.
    void onPointerUp(const PointerEventData& e) override { onPointerUpEvent.invoke(); }
};

}  // namespace engine
