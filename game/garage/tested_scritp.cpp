/*
 * Flips one object's visibility by negating the flag it reads.
 */
#include "game/garage/tested_scritp.h"

namespace game {

void tested_scritp::onOff() { gb->setActive(!gb->activeSelf()); }

}  // namespace game
