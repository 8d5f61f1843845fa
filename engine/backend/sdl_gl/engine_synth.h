// The engine sound, made from numbers rather than recordings: per car a voice whose pitch follows
// the engine's firing rate (two firings per turn of a four-cylinder engine) with a rumble an
// octave below and harmonics above, and a rasp of filtered noise that grows with the throttle.
// Parameters glide toward the values of the last update, so a frame-rate update does not click,
// and a voice that disappears fades out. Pure arithmetic: the audio device calls render() from its
// own thread while holding the device lock, the game thread calls setVoices() under that lock.
#pragma once
#include <cstdint>
#include <map>
#include <vector>

namespace engine {

/// One engine to be heard.
struct EngineVoiceInput {
    std::uint64_t id = 0;  ///< stable while the same source plays
    float rpm = 0;         ///< engine speed, rpm
    float throttle = 0;    ///< 0..1
    float gain = 0;        ///< loudness 0..1, master volume included
};

/// The synthesiser.
class EngineSynth {
public:
    /// A synthesiser producing `sampleRate` samples per second.
    explicit EngineSynth(int sampleRate);
    /// Replaces the voices heard from now on; voices missing from the list fade out.
    void setVoices(const std::vector<EngineVoiceInput>& voices);
    /// Writes `frames` mono samples in -1..1.
    void render(float* out, int frames);
    /// Number of voices still sounding (fading ones included).
    std::size_t activeVoices() const { return voices_.size(); }
    /// Firing frequency of an engine at `rpm`, hertz (idle floor 600 rpm).
    static float firingFrequency(float rpm);

private:
    struct Voice {
        float rpm = 0, throttle = 0, gain = 0;              // current, gliding
        float targetRpm = 0, targetThrottle = 0, targetGain = 0;
        double phase = 0;                                   // of the firing frequency, cycles
        float noise = 0;                                    // low-passed noise state
        bool fresh = true;
    };
    int rate_;
    std::map<std::uint64_t, Voice> voices_;
    std::uint32_t seed_ = 0x1234567u;
};

}  // namespace engine
