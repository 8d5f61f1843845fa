/*
 * Maps engine readings linearly to pitch and volume and puts them on an audio source. The feeder
 * and the sound meet only in the sound's public fields, so if the sound updates first it uses the
 * previous frame's readings.
 */
#include "engine/vehicle/engine_sound.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio.h"
#include "engine/core/game_object.h"
#include "engine/vehicle/vehicle_controller.h"

namespace engine {

float EngineSound::pitch() const {
    // Half the redline gives 0.6 + 1.4 * 0.5 = 1.3 with the default pitches; overspeed may pass
    // maxPitch.
    float r = maxRpm > 0 && std::isfinite(rpm) ? std::clamp(rpm / maxRpm, 0.0f, 1.2f) : 0.0f;
    return minPitch + (maxPitch - minPitch) * r;
}

float EngineSound::volume() const {
    float t = std::isfinite(throttle) ? std::clamp(throttle, 0.0f, 1.0f) : 0.0f;
    return idleVolume + (fullVolume - idleVolume) * t;
}

void EngineSound::awake() {
    AudioSource* source = gameObject().getComponent<AudioSource>();
    if (!source) source = gameObject().addComponent<AudioSource>();
    source->loop = true;
    source->play();
    source_ = source;
}

void EngineSound::update() {
    AudioSource* source = source_.get();
    if (!source) return;
    source->pitch = pitch();
    source->volume = volume();
    if (!source->isPlaying()) source->play();
}

void EngineRpmFeeder::update() {
    VehicleController* v = vehicle.get();
    if (!v) {
        // The search repeats each frame until a controller turns up.
        v = gameObject().getComponentInParent<VehicleController>();
        vehicle = v;
    }
    EngineSound* sound = gameObject().getComponent<EngineSound>();
    if (!v || !sound) return;
    sound->rpm = v->currentEngineRpm();
    sound->maxRpm = v->maxEngineRpm();
    // In reverse the brake pedal is the one that drives the car.
    sound->throttle = v->direction() > 0 ? v->gasInput : v->brakeInput;
}

}  // namespace engine
