/*
 * Derives what is heard from a source's own state and the running engine's shared listener.
 */
#include "engine/audio/audio.h"

#include <algorithm>
#include <cmath>

namespace engine {

// std::clamp would let NaN through, so it is tested first.
void AudioListener::setVolume(float v) { volume_ = std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f); }

bool AudioSource::audible() const {
    return playing_ && isActiveAndEnabled() && !Engine::current().service<AudioListener>().paused();
}

float AudioSource::effectiveVolume() const {
    if (!audible()) return 0;
    return std::clamp(volume, 0.0f, 1.0f) * Engine::current().service<AudioListener>().volume();
}

}  // namespace engine
