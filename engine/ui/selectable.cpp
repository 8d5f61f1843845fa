/*
 * A pointer click raises onClick only after the interactable check, while click() called from code
 * skips it.
 */
#include "engine/ui/selectable.h"

#include "engine/core/game_object.h"

namespace engine {

void Button::onPointerClick(const PointerEventData&) {
    if (isInteractable()) click();
}

void Button::awake() { onClick.name = gameObject().path() + ".onClick"; }

void Button::click() { onClick.invoke(); }

}  // namespace engine
