/*
 * Turns the scene's audio sources into engine voices and plays them through an SDL device.
 * gatherEngineVoices() builds the list on the caller's side, update() passes it to the
 * synthesiser, and SDL calls callback() on its own thread to fill each buffer. The synthesiser is
 * shared by both threads, so update() touches it only under the device lock. When start() fails,
 * device_ stays 0 and update() does nothing.
 */
#include "engine/backend/sdl_gl/audio_output.h"

#include <SDL2/SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/vehicle/engine_sound.h"

namespace engine {

std::vector<EngineVoiceInput> gatherEngineVoices(Engine& engine) {
    std::vector<EngineVoiceInput> out;
    for (AudioSource* s : engine.findObjectsOfType<AudioSource>()) {
        const float gain = s->effectiveVolume();
        // A source left out of the list is one the synthesiser fades out, so muting ends softly.
        if (gain <= 0) continue;
        EngineVoiceInput v;
        // Slot in the high half, generation in the low: slot 3, generation 2 gives 0x300000002. A
        // different generation in the same slot is thus a new voice, not a glide from the old one.
        v.id = (static_cast<std::uint64_t>(s->slot()) << 32) | s->generation();
        v.gain = gain;
        if (auto* engineSound = s->gameObject().getComponent<EngineSound>()) {
            v.rpm = engineSound->rpm;
            v.throttle = engineSound->throttle;
        } else {
            v.rpm = 1000.0f * s->pitch;  // any other source: an engine at 1000 rpm per unit of pitch
            v.throttle = 0.5f;
        }
        out.push_back(v);
    }
    return out;
}

namespace {

// Standard error sent to /dev/null while it lives. The sound libraries under SDL (ALSA above all)
// print their own complaints there when a machine has no sound card; the game says it once in its
// log instead.
class QuietStandardError {
public:
    QuietStandardError() {
        // Text already buffered is written out before the switch, or it would end up in /dev/null.
        // The redirection holds for the whole process, other threads included.
        std::fflush(stderr);
        saved_ = ::dup(STDERR_FILENO);
        const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        // Without a saved copy there would be no way back, so standard error is then left alone.
        if (saved_ >= 0 && null >= 0) ::dup2(null, STDERR_FILENO);
        if (null >= 0) ::close(null);
    }
    ~QuietStandardError() {
        if (saved_ < 0) return;
        // Flushed while still redirected, so that leftover complaints are dropped too.
        std::fflush(stderr);
        ::dup2(saved_, STDERR_FILENO);
        ::close(saved_);
    }
    QuietStandardError(const QuietStandardError&) = delete;
    QuietStandardError& operator=(const QuietStandardError&) = delete;

private:
    int saved_ = -1;
};

}  // namespace

AudioOutput::AudioOutput() {
    std::string problem;
    {
        // The inner scope ends before logf() runs, so standard error is back by the time the
        // problem is reported.
        QuietStandardError quiet;
        problem = start();
    }
    if (!problem.empty()) logf("sound: {}; the game runs silently", problem);
}

std::string AudioOutput::start() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return std::string("no audio (") + SDL_GetError() + ")";
    SDL_AudioSpec want{}, have{};
    want.freq = 48000;
    want.format = AUDIO_F32SYS;
    want.channels = 1;
    want.samples = 512;
    want.callback = &AudioOutput::callback;
    want.userdata = this;
    // Must exist before the device is opened and started, because callback() uses it without a
    // check.
    synth_ = std::make_unique<EngineSynth>(want.freq);
    // The final 0 allows no changes to the format, so SDL converts where the hardware differs and
    // the callback still gets mono floats at 48 kHz.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device_ == 0) return std::string("no audio device (") + SDL_GetError() + ")";
    SDL_PauseAudioDevice(device_, 0);
    return {};
}

AudioOutput::~AudioOutput() {
    QuietStandardError quiet;  // closing talks as much as opening
    // Closing the device ends the callbacks; synth_ is destroyed only after this body, so no
    // callback meets a dead synthesiser.
    if (device_) SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioOutput::callback(void* self, unsigned char* stream, int bytes) {
    auto* out = static_cast<AudioOutput*>(self);
    // One channel makes a frame one float: 2048 bytes are 512 frames.
    out->synth_->render(reinterpret_cast<float*>(stream), bytes / static_cast<int>(sizeof(float)));
}

void AudioOutput::update(const std::vector<EngineVoiceInput>& voices) {
    // Also covers a synth_ that is still null because SDL's audio did not start.
    if (!device_) return;
    SDL_LockAudioDevice(device_);
    synth_->setVoices(voices);
    SDL_UnlockAudioDevice(device_);
}

}  // namespace engine
