// The mixer behind the sound device: volume, pitch, loop, pause and the end of a clip.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Audio/Detail/AudioMixer.h"

using Engine::AudioVoice;
using Engine::Detail::AudioMixer;
using Engine::Detail::SampleBuffer;

namespace {

// A ramp: frame i holds i / 100 on the left and -i / 100 on the right.
std::shared_ptr<const SampleBuffer> Ramp(int frames) {
  auto buffer = std::make_shared<SampleBuffer>();
  for (int i = 0; i < frames; ++i) buffer->stereo.insert(buffer->stereo.end(), {i / 100.0f, -i / 100.0f});
  return buffer;
}

}  // namespace

TEST(AudioMixer, VoicesReadTheirSamplesAtTheirPitchAndVolume) {
  struct Case {
    std::string name;
    AudioVoice voice;
    std::vector<float> left;  // the first frames' left channel
    bool endsAfter;            // no voice is left after mixing 8 frames
  };
  const std::vector<Case> cases = {
      {"plain", {.volume = 1.0f}, {0.00f, 0.01f, 0.02f, 0.03f, 0.00f, 0.00f}, true},
      {"half volume", {.volume = 0.5f}, {0.0f, 0.005f, 0.01f, 0.015f}, true},
      {"double pitch skips every other frame", {.pitch = 2.0f}, {0.00f, 0.02f, 0.00f, 0.00f}, true},
      {"half pitch reads between frames", {.pitch = 0.5f}, {0.00f, 0.005f, 0.01f, 0.015f, 0.02f}, true},
      {"a loop starts over", {.loop = true}, {0.00f, 0.01f, 0.02f, 0.03f, 0.00f, 0.01f}, false},
      {"from a position", {.timeSeconds = 0.5f}, {0.02f, 0.03f, 0.00f}, true},  // 4 frames a second: frame 2
      {"paused adds nothing and keeps the voice", {.paused = true}, {0.0f, 0.0f, 0.0f}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AudioMixer mixer(4);
    mixer.Start(1, Ramp(4), c.voice);
    std::vector<float> out(16);
    mixer.Mix(out);
    for (std::size_t i = 0; i < c.left.size(); ++i) {
      EXPECT_NEAR(out[2 * i], c.left[i], 1e-6f) << "frame " << i;
      EXPECT_NEAR(out[2 * i + 1], -c.left[i], 1e-6f) << "frame " << i;
    }
    EXPECT_EQ(mixer.VoiceCount(), c.endsAfter ? 0u : 1u);
  }
}

TEST(AudioMixer, VoicesAddUpClampedAndChangesAndStopsApplyToTheirVoiceOnly) {
  AudioMixer mixer(100);
  auto loud = std::make_shared<SampleBuffer>();
  loud->stereo.assign(20, 0.8f);
  mixer.Start(1, loud, {.loop = true});
  mixer.Start(2, loud, {.loop = true});
  std::vector<float> out(4);
  mixer.Mix(out);
  EXPECT_FLOAT_EQ(out[0], 1.0f) << "0.8 + 0.8 is clamped to full scale";

  mixer.Change(2, {.volume = 0.25f, .loop = true});
  mixer.Mix(out);
  EXPECT_NEAR(out[0], 1.0f, 1e-6f);
  mixer.Stop(1);
  mixer.Mix(out);
  EXPECT_NEAR(out[0], 0.2f, 1e-6f) << "only the changed voice is left";
  mixer.Stop(7);  // unknown: nothing happens
  mixer.Start(3, nullptr, {});  // a clip without samples plays silence and ends
  mixer.Mix(out);
  EXPECT_EQ(mixer.VoiceCount(), 1u);
}
