/*
 * Forwards every call to the current engine, which holds the values, so nothing is cached here.
 * The two clocks are narrowed to float on return and lose fine steps as they grow.
 */
#include "engine/core/time.h"

#include "engine/core/engine.h"

namespace engine {

float Time::deltaTime() { return Engine::current().deltaTime; }
float Time::unscaledDeltaTime() { return Engine::current().unscaledDeltaTime; }
float Time::time() { return static_cast<float>(Engine::current().time); }
float Time::unscaledTime() { return static_cast<float>(Engine::current().unscaledTime); }
float Time::timeScale() { return Engine::current().timeScale; }
void Time::setTimeScale(float s) { Engine::current().timeScale = s < 0 ? 0 : s; }
float Time::fixedDeltaTime() { return Engine::current().fixedDeltaTime; }
long Time::frameCount() { return Engine::current().frameCount; }

}  // namespace engine
