// The synthesised engine sound: its pitch follows the rpm, it grows with the throttle and the
// gain, fades out instead of clicking off, and what is heard comes from the playing sources at
// the listener's volume, silent while the listener is paused.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/backend/sdl_gl/audio_output.h"
#include "engine/backend/sdl_gl/engine_synth.h"
#include "engine/vehicle/engine_sound.h"

using namespace engine;

namespace {

constexpr int kRate = 48000;

std::vector<float> play(EngineSynth& synth, float seconds) {
    std::vector<float> out(static_cast<std::size_t>(seconds * kRate));
    synth.render(out.data(), static_cast<int>(out.size()));
    return out;
}

double rms(const std::vector<float>& s, std::size_t from = 0) {
    double sum = 0;
    for (std::size_t i = from; i < s.size(); ++i) sum += static_cast<double>(s[i]) * s[i];
    return std::sqrt(sum / static_cast<double>(s.size() - from));
}

// The lag (seconds) of the strongest self-similarity between 2.5 and 60 ms: the waveform's period.
double period(const std::vector<float>& s) {
    const std::size_t from = s.size() / 2;  // after the glide has settled
    double best = -1e30;
    int bestLag = 0;
    for (int lag = kRate / 400; lag < kRate * 60 / 1000; ++lag) {
        double c = 0;
        for (std::size_t i = from; i + static_cast<std::size_t>(lag) < s.size(); ++i) c += s[i] * s[i + static_cast<std::size_t>(lag)];
        if (c > best) {
            best = c;
            bestLag = lag;
        }
    }
    return static_cast<double>(bestLag) / kRate;
}

std::vector<float> voice(float rpm, float throttle, float gain, float seconds = 0.4f) {
    EngineSynth synth(kRate);
    synth.setVoices({{1, rpm, throttle, gain}});
    return play(synth, seconds);
}

}  // namespace

TEST(EngineSynth, SilentWithoutVoicesOrGain) {
    EngineSynth synth(kRate);
    EXPECT_EQ(rms(play(synth, 0.1f)), 0.0);
    EXPECT_EQ(rms(voice(3000, 1, 0)), 0.0);
}

TEST(EngineSynth, PitchFollowsTheEngineSpeed) {
    // The waveform repeats every second firing (the rumble an octave below the firing rate).
    const double at3000 = period(voice(3000, 0.2f, 1));
    const double at6000 = period(voice(6000, 0.2f, 1));
    EXPECT_NEAR(at3000, 2.0 / EngineSynth::firingFrequency(3000), 0.001);
    EXPECT_NEAR(at6000, at3000 / 2, 0.001);
    EXPECT_EQ(EngineSynth::firingFrequency(0), EngineSynth::firingFrequency(600)) << "an idle floor";
}

TEST(EngineSynth, LouderWithThrottleAndGain) {
    const double idle = rms(voice(3000, 0, 1), kRate / 10);
    const double full = rms(voice(3000, 1, 1), kRate / 10);
    const double half = rms(voice(3000, 1, 0.5f), kRate / 10);
    EXPECT_GT(full, idle * 1.15) << "the timbre opens up under load";
    EXPECT_LT(half, full * 0.7);
    EXPECT_GT(half, full * 0.3);
}

TEST(EngineSynth, AVoiceThatGoesAwayFadesOut) {
    EngineSynth synth(kRate);
    synth.setVoices({{7, 4000, 1, 1}});
    const auto before = play(synth, 0.2f);
    synth.setVoices({});
    const auto after = play(synth, 0.5f);
    EXPECT_LT(std::abs(after.front() - before.back()), 0.05f) << "no jump at the switch";
    EXPECT_LT(rms(std::vector<float>(after.end() - 2400, after.end())), 1e-3);
    EXPECT_EQ(synth.activeVoices(), 0u);
    // Bad numbers from a game never reach the speaker as noise bursts.
    synth.setVoices({{8, NAN, INFINITY, 2}});
    for (float s : play(synth, 0.1f)) ASSERT_TRUE(std::isfinite(s) && std::abs(s) <= 1);
}

TEST(EngineVoices, AudibleSourcesWithTheEngineSoundsReadings) {
    Engine eng;
    eng.log().setSink(nullptr);
    eng.addScene({"s", [](Scene&) {}});
    eng.loadSceneNow(0);
    GameObject* car = eng.createObject("car");
    auto* source = car->addComponent<AudioSource>();
    auto* sound = car->addComponent<EngineSound>();  // starts its source when it wakes
    sound->rpm = 5500;
    sound->throttle = 0.75f;
    source->stop();
    source->volume = 0.5f;
    GameObject* other = eng.createObject("horn");
    auto* plain = other->addComponent<AudioSource>();
    plain->pitch = 2.5f;
    eng.service<AudioListener>().setVolume(0.8f);

    EXPECT_TRUE(gatherEngineVoices(eng).empty()) << "nothing plays yet";
    source->play();
    plain->play();
    auto voices = gatherEngineVoices(eng);
    ASSERT_EQ(voices.size(), 2u);
    EXPECT_FLOAT_EQ(voices[0].gain, 0.4f);
    EXPECT_FLOAT_EQ(voices[0].rpm, 5500);
    EXPECT_FLOAT_EQ(voices[0].throttle, 0.75f);
    EXPECT_FLOAT_EQ(voices[1].rpm, 2500) << "a source without a voice: 1000 rpm per unit of pitch";
    EXPECT_NE(voices[0].id, voices[1].id);

    eng.service<AudioListener>().setPaused(true);
    EXPECT_TRUE(gatherEngineVoices(eng).empty()) << "silent while the listener is paused";
    eng.service<AudioListener>().setPaused(false);
    car->setActive(false);
    EXPECT_EQ(gatherEngineVoices(eng).size(), 1u);
}
