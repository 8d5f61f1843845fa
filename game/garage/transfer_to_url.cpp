/*
 * Only the release acts: it hands the stored address to the platform's opener.
 */
#include "game/garage/transfer_to_url.h"

#include "engine/platform/open_url.h"

namespace game {

void transferToURL::onPointerDown(const engine::PointerEventData&) {}

void transferToURL::onPointerUp(const engine::PointerEventData&) { engine::openUrl(url_link); }

}  // namespace game
