// The sound device: an SDL audio stream filled by the engine synthesiser on the device's thread,
// and the per-frame gathering of what is to be heard from the scene's audio sources. Without a
// usable device the game runs on silently (one log line says why).
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/backend/sdl_gl/engine_synth.h"
#include "engine/core/engine.h"

namespace engine {

/// The voices the running scene asks for: every audible audio source (its effective volume, so
/// the listener's volume and pause count, and the engine sound's own loudness), with rpm and
/// throttle from the car's engine sound on its object; another source sounds like an engine at
/// 1000 rpm per unit of pitch, half throttle.
std::vector<EngineVoiceInput> gatherEngineVoices(Engine& engine);

/// The open audio device.
class AudioOutput {
public:
    /// Opens the default device (mono, 48 kHz); stays silent when none can be opened.
    AudioOutput();
    ~AudioOutput();
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;
    /// Hands this frame's voices to the synthesiser.
    void update(const std::vector<EngineVoiceInput>& voices);
    /// True when a device is open.
    bool open() const { return device_ != 0; }

private:
    // Starts SDL's audio and opens the device; what went wrong, or empty.
    std::string start();
    static void callback(void* self, unsigned char* stream, int bytes);
    std::unique_ptr<EngineSynth> synth_;
    unsigned device_ = 0;
};

}  // namespace engine
