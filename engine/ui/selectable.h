// Controls the player can use: the base with the interactable switch, and the button.
#pragma once
#include "engine/core/component.h"
#include "engine/ui/event.h"
#include "engine/ui/pointer_events.h"

namespace engine {

/// Base of the controls: they react to the player only while interactable, active and enabled.
class Selectable : public Component {
public:
    /// False makes the control ignore the player (and scripted taps); code can still drive it.
    bool interactable = true;
    /// Interactable, enabled and its object active in the hierarchy.
    bool isInteractable() const { return interactable && isActiveAndEnabled(); }
};

/// A push button: a click (finger down and lifted over it) raises `onClick`.
class Button : public Selectable, public PointerClickHandler {
public:
    /// Raised when the button is clicked while interactable.
    Event<> onClick;
    /// Names the event after the object for log lines.
    void awake() override;
    /// Clicks the button when it is interactable.
    void onPointerClick(const PointerEventData& e) override;
    /// Raises onClick as a click would, whatever the interactable state (code use).
    void click();
};

}  // namespace engine
