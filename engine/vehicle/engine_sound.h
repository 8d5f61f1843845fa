// The engine note of a car. The sound component turns engine speed and throttle into the pitch and
// volume of the audio source on its object (the windowed backend synthesises the note from them;
// headless, they are only numbers). The feed copies those two readings from the car's vehicle
// controller every frame.
#pragma once

#include "engine/audio/audio.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {

class VehicleController;

/// Pitch and volume of the engine note.
class EngineSound : public Component {
public:
    float minPitch = 0.6f;    ///< pitch at a standing engine
    float maxPitch = 2.0f;    ///< pitch at the redline
    float idleVolume = 0.4f;  ///< volume off the throttle
    float fullVolume = 1.0f;  ///< volume at full throttle
    float rpm = 0;            ///< engine speed now, rpm (written by the feed)
    float maxRpm = 7000;      ///< redline, rpm (written by the feed)
    float throttle = 0;       ///< 0..1 (written by the feed)
    /// Pitch for the current readings.
    float pitch() const;
    /// Volume for the current readings.
    float volume() const;
    /// Makes sure its object has a looping audio source and starts it.
    void awake() override;
    /// Puts pitch and volume on the audio source.
    void update() override;

private:
    Ref<AudioSource> source_;
};

/// Feeds engine speed and throttle from the car to its engine sound.
class EngineRpmFeeder : public Component {
public:
    /// The car; empty: the controller on this object or its nearest parent with one.
    Ref<VehicleController> vehicle;
    /// Copies rpm, redline and throttle into the engine sound on this object.
    void update() override;
};

}  // namespace engine
