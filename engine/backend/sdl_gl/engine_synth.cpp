/*
 * Mixes engine voices by adding sines and filtered noise sample by sample. setVoices() only sets
 * targets; render() moves the current values toward them, adds each voice to the buffer and drops
 * those that have faded. Both work on voices_ without a lock of their own, so the caller must keep
 * them from overlapping.
 */
#include "engine/backend/sdl_gl/engine_synth.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr double kTwoPi = 6.283185307179586;
}

// A rate of zero or less falls back to 48000, since render() divides by it.
EngineSynth::EngineSynth(int sampleRate) : rate_(sampleRate > 0 ? sampleRate : 48000) {}

// 3000 rpm is 50 turns a second and gives 100 Hz; anything under 600 rpm gives 20 Hz.
float EngineSynth::firingFrequency(float rpm) { return std::max(rpm, 600.0f) / 60.0f * 2.0f; }

void EngineSynth::setVoices(const std::vector<EngineVoiceInput>& voices) {
    // Every voice is first sent toward silence; those in the list get their gain back below, and
    // the rest fade in render().
    for (auto& [id, v] : voices_) v.targetGain = 0;
    for (const EngineVoiceInput& in : voices) {
        Voice& v = voices_[in.id];
        // Tested for finiteness first because clamp lets NaN through, and a NaN would stay in the
        // gliding value for good.
        v.targetRpm = std::clamp(std::isfinite(in.rpm) ? in.rpm : 0.0f, 0.0f, 20000.0f);
        v.targetThrottle = std::clamp(std::isfinite(in.throttle) ? in.throttle : 0.0f, 0.0f, 1.0f);
        v.targetGain = std::clamp(std::isfinite(in.gain) ? in.gain : 0.0f, 0.0f, 1.0f);
        // A new voice starts at its own pitch instead of sweeping up from 0, while its gain still
        // rises from 0 and so avoids a click.
        if (v.fresh) {
            v.rpm = v.targetRpm;
            v.throttle = v.targetThrottle;
            v.fresh = false;
        }
    }
}

void EngineSynth::render(float* out, int frames) {
    std::fill(out, out + frames, 0.0f);
    // Share of the remaining gap closed per sample: about 0.00083 at 48 kHz, so some 63% is
    // covered after 1200 samples.
    const float glide = 1.0f - std::exp(-1.0f / (0.025f * static_cast<float>(rate_)));  // 25 ms
    for (auto it = voices_.begin(); it != voices_.end();) {
        Voice& v = it->second;
        for (int i = 0; i < frames; ++i) {
            v.rpm += (v.targetRpm - v.rpm) * glide;
            v.throttle += (v.targetThrottle - v.throttle) * glide;
            v.gain += (v.targetGain - v.gain) * glide;
            const double f = firingFrequency(v.rpm);
            v.phase += f / rate_;
            // Keeps the phase small enough to stay precise. The step is an even number of cycles,
            // so the half-frequency rumble continues without a jump as well.
            if (v.phase > 1e6) v.phase -= 1e6;
            const double p = v.phase * kTwoPi;
            // Rumble an octave below, the firing tone and a few harmonics that open up with throttle.
            const float t = v.throttle;
            float tone = static_cast<float>(0.55 * std::sin(p * 0.5) + 0.8 * std::sin(p) + (0.25 + 0.35 * t) * std::sin(p * 2.0) +
                                            (0.1 + 0.3 * t) * std::sin(p * 3.0) + 0.12 * t * std::sin(p * 5.0));
            // The unsigned product wraps by design; the top 24 bits are then scaled to -1 up to
            // just under 1.
            seed_ = seed_ * 1664525u + 1013904223u;
            const float white = static_cast<float>(seed_ >> 8) / 8388608.0f - 1.0f;
            // The filter opens with engine speed: at 100 Hz and 48 kHz the factor is 0.0125. The
            // cap keeps it below 1.
            const float cut = std::min(0.9f, static_cast<float>(f * 6.0 / rate_));
            v.noise += (white - v.noise) * cut;
            // Pulses of noise with each firing give the rasp under load.
            const float pulse = static_cast<float>(0.5 + 0.5 * std::sin(p));
            const float rasp = v.noise * pulse * (0.15 + 0.85 * t) * 1.6f;
            // The gain already carries the engine sound's throttle loudness; this adds the body
            // a working engine has over an idling one.
            const float level = v.gain * (0.75f + 0.25f * t) * (0.7f + 0.3f * std::min(v.rpm / 7000.0f, 1.0f));
            out[i] += (tone * 0.32f + rasp) * level;
        }
        // Checked once per block. A voice that returns before it is erased carries on from its
        // present pitch and phase.
        if (v.targetGain <= 0 && v.gain < 1e-4f) it = voices_.erase(it);
        else ++it;
    }
    // Several loud voices can add up past 1; tanh bends the sum back into range instead of cutting
    // it off.
    for (int i = 0; i < frames; ++i) out[i] = std::tanh(out[i]);
}

}  // namespace engine
