// Sound as the game controls it: the listener's master volume and global pause, and the sources
// that play (the engine sound, synthesised by the backend from a source's pitch and volume).
#pragma once
#include "engine/core/component.h"
#include "engine/core/engine.h"

namespace engine {

/// The global listener of the running engine.
class AudioListener : public Service {
public:
    /// Master volume, 0..1.
    float volume() const { return volume_; }
    /// Sets the master volume, clamped into 0..1 (not a number counts as 0).
    void setVolume(float v);
    /// True while all sound is paused.
    bool paused() const { return paused_; }
    /// Pauses (true) or resumes (false) all sound.
    void setPaused(bool p) { paused_ = p; }

private:
    float volume_ = 1;
    bool paused_ = false;
};

/// A sound source on an object.
class AudioSource : public Component {
public:
    /// Playback speed factor (1 = as recorded; the engine sound rises with it).
    float pitch = 1;
    /// Loudness of this source, 0..1, before the master volume.
    float volume = 1;
    /// True when the sound starts over at its end.
    bool loop = false;
    /// Starts playing.
    void play() { playing_ = true; }
    /// Stops playing.
    void stop() { playing_ = false; }
    /// True between play and stop.
    bool isPlaying() const { return playing_; }
    /// True when the source is heard: playing, enabled and active, and the listener not paused.
    bool audible() const;
    /// Loudness heard, 0..1: the source's volume times the master volume, 0 when not audible.
    float effectiveVolume() const;

private:
    bool playing_ = false;
};

}  // namespace engine
