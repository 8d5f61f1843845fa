/*
 * Turns pointer events into state: the hold buttons keep a number that car_input reads, while the
 * lever changes only its own rotation.
 */
#include "game/location/bttn_pressed.h"

#include "engine/core/game_object.h"

namespace game {

void bttn_pressed::onPointerDown(const engine::PointerEventData&) { input = 1; }

void bttn_pressed::onPointerUp(const engine::PointerEventData&) { input = 0; }

void uiHandbrake::onPointerDown(const engine::PointerEventData&) { transform().setRotation(pressedRotation); }

void uiHandbrake::onPointerUp(const engine::PointerEventData&) { transform().setRotation(releasedRotation); }

}  // namespace game
