// What the window backend needs to synthesise a car's engine sound. A component that makes an
// engine heard derives from EngineVoice next to an AudioSource on the same object (or is one):
// the source says whether and how loud it plays (its volume times the listener's, silent while
// the listener is paused), the voice says how the engine runs. A playing source without a voice
// sounds like an engine at 1000 rpm times its pitch, half throttle.
#pragma once

namespace engine {

/// The running state of one engine, for its synthesised sound.
class EngineVoice {
public:
    virtual ~EngineVoice() = default;
    /// Engine speed now, rpm.
    virtual float voiceRpm() const = 0;
    /// Throttle now, 0..1.
    virtual float voiceThrottle() const = 0;
};

}  // namespace engine
