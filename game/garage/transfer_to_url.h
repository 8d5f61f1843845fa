// A link button: releasing the pointer that went down on it opens its address in the system's
// web browser, wherever the pointer was lifted.
#pragma once
#include <string>

#include "engine/core/component.h"
#include "engine/ui/pointer_events.h"

namespace game {

class transferToURL : public engine::Component, public engine::PointerDownHandler, public engine::PointerUpHandler {
public:
    /// The address opened when the button is released (a setting of the scene).
    std::string url_link;
    /// Pointer down: nothing happens.
    void onPointerDown(const engine::PointerEventData& e) override;
    /// Pointer up: the platform opens `url_link` (http and https only, never through a shell).
    void onPointerUp(const engine::PointerEventData& e) override;
};

}  // namespace game
