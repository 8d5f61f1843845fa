#include "engine/backend/sdl_gl/audio_output.h"

#include <SDL2/SDL.h>

#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/vehicle/engine_sound.h"

namespace engine {

std::vector<EngineVoiceInput> gatherEngineVoices(Engine& engine) {
    std::vector<EngineVoiceInput> out;
    for (AudioSource* s : engine.findObjectsOfType<AudioSource>()) {
        const float gain = s->effectiveVolume();
        if (gain <= 0) continue;
        EngineVoiceInput v;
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

AudioOutput::AudioOutput() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        logf("sound: no audio ({}); the game runs silently", SDL_GetError());
        return;
    }
    SDL_AudioSpec want{}, have{};
    want.freq = 48000;
    want.format = AUDIO_F32SYS;
    want.channels = 1;
    want.samples = 512;
    want.callback = &AudioOutput::callback;
    want.userdata = this;
    synth_ = std::make_unique<EngineSynth>(want.freq);
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device_ == 0) {
        logf("sound: no audio device ({}); the game runs silently", SDL_GetError());
        return;
    }
    SDL_PauseAudioDevice(device_, 0);
}

AudioOutput::~AudioOutput() {
    if (device_) SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioOutput::callback(void* self, unsigned char* stream, int bytes) {
    auto* out = static_cast<AudioOutput*>(self);
    out->synth_->render(reinterpret_cast<float*>(stream), bytes / static_cast<int>(sizeof(float)));
}

void AudioOutput::update(const std::vector<EngineVoiceInput>& voices) {
    if (!device_) return;
    SDL_LockAudioDevice(device_);
    synth_->setVoices(voices);
    SDL_UnlockAudioDevice(device_);
}

}  // namespace engine
