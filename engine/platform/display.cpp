/*
 * Hands the display mode to and from the running engine's Screen service, holding no state itself.
 */
#include "engine/platform/display.h"

namespace engine {

Resolution Display::currentResolution() const { return Engine::current().service<Screen>().currentResolution(); }

void Display::report(int width, int height, int refreshRate) {
    Engine::current().service<Screen>().setDisplayMode({width, height, refreshRate});
}

}  // namespace engine
