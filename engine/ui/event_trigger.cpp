/*
 * Names both events by the object's path at awake; later renames don't update them.
 */
#include "engine/ui/event_trigger.h"

#include "engine/core/game_object.h"

namespace engine {

void EventTrigger::awake() {
    onPointerDownEvent.name = gameObject().path() + ".onPointerDown";
    onPointerUpEvent.name = gameObject().path() + ".onPointerUp";
}

}  // namespace engine
