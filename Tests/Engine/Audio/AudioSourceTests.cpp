/*
 * Runs audio sources in a simulated world and checks when they stop, where their play position
 * stands and what the output hears of it. Each test builds a SceneWorld, steps its loop in frames
 * of 1/64 s and reads the source back. The clip lasts one second, so 64 frames at normal speed end
 * it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Audio/AudioSource.h"
#include "Engine/Time/Time.h"
#include "Support/SceneBuilders.h"

using namespace Engine;
using TestSupport::SceneWorld;

namespace {

// A binary fraction, so that frame sums land exactly on clip lengths.
constexpr float kFrame = 1.0f / 64.0f;

// Counts what the output is told to pause and resume.
class PauseCounter : public IAudioOutput {
 public:
  void Start(AudioVoiceId, const AudioVoice&) override {}
  // The voice arrives without word of what changed, so any change to a voice that isn't paused
  // counts as a resume.
  void Change(AudioVoiceId, const AudioVoice& voice) override { ++(voice.paused ? pauses : resumes); }
  void Stop(AudioVoiceId) override {}
  int pauses = 0;
  int resumes = 0;
};

std::shared_ptr<AudioClip> OneSecond() { return std::make_shared<AudioClip>("Tone", 1.0f, "Audio/Tone.wav"); }

}  // namespace

TEST(AudioSource, PlaysForTheClipsLengthOverPitchOnItsClock) {
  struct Case {
    const char* name;
    float pitch;
    bool unscaled;
    float timeScale;
    int frames;  // until it stops; -1 for never
  };
  // The frames are 64 divided by pitch and time scale: 64 / 2 = 32 at pitch 2, 64 / 0.5 = 128 in
  // slow motion. An unscaled source ignores the scale, so zero doesn't hold it.
  const Case cases[] = {
      {"pitch 1", 1.0f, false, 1.0f, 64},
      {"pitch 2", 2.0f, false, 1.0f, 32},
      {"slow motion", 1.0f, false, 0.5f, 128},
      {"paused run, unscaled source", 1.0f, true, 0.0f, 64},
      {"paused run, scaled source", 1.0f, false, 0.0f, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SceneWorld world;
    auto& source = world.Make("Speaker").AddComponent<AudioSource>();
    source.SetClip(OneSecond());
    source.SetPitch(c.pitch);
    source.SetUseUnscaledTime(c.unscaled);
    source.Play();
    Time::SetTimeScale(c.timeScale);
    int stoppedAt = -1;
    // 300 frames outlast the longest finite case of 128, so -1 afterwards means it never stopped.
    for (int frame = 1; frame <= 300 && stoppedAt < 0; ++frame) {
      world.loop.RunFrame(kFrame);
      if (!source.IsPlaying()) stoppedAt = frame;
    }
    EXPECT_EQ(stoppedAt, c.frames);
    if (c.frames < 0) {
      EXPECT_EQ(source.TimeSeconds(), 0.0f) << "held where it was";
    }
  }
}

TEST(AudioSource, APausedRunHoldsOnlyScaledSourcesAndTellsTheOutput) {
  auto output = std::make_shared<PauseCounter>();
  AudioDevice::SetOutput(output);
  {
    // The inner scope ends the world while the counter is still the output.
    SceneWorld world;
    auto& music = world.Make("Music").AddComponent<AudioSource>();
    auto& menu = world.Make("Menu click").AddComponent<AudioSource>();
    menu.SetUseUnscaledTime(true);
    for (AudioSource* s : {&music, &menu}) {
      s->SetClip(OneSecond());
      s->Play();
    }
    for (int i = 0; i < 16; ++i) world.loop.RunFrame(kFrame);

    Time::SetTimeScale(0.0f);
    // Both stand at 16 / 64 = 0.25 s; 48 more frames bring only the unscaled one to its 64.
    for (int i = 0; i < 48; ++i) world.loop.RunFrame(kFrame);
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_EQ(music.TimeSeconds(), 0.25f);
    EXPECT_FALSE(menu.IsPlaying()) << "the unscaled source played to its end";
    EXPECT_EQ(output->pauses, 1);

    Time::SetTimeScale(1.0f);
    // Music has 64 - 16 = 48 frames left, so it must still play after 47.
    for (int i = 0; i < 47; ++i) world.loop.RunFrame(kFrame);
    EXPECT_TRUE(music.IsPlaying());
    world.loop.RunFrame(kFrame);
    EXPECT_FALSE(music.IsPlaying());
    EXPECT_EQ(output->resumes, 1);
  }
  AudioDevice::SetOutput(nullptr);
}

TEST(AudioSource, DisablingStopsItAndEnablingPlaysOnAwake) {
  SceneWorld world;
  // Made inactive, so that clip and loop are set before activation plays it.
  GameObject& object = world.Make("Ambience", nullptr, false);
  auto& source = object.AddComponent<AudioSource>();
  source.SetClip(OneSecond());
  source.SetLoop(true);
  object.SetActive(true);
  EXPECT_TRUE(source.IsPlaying()) << "play on awake";
  for (int i = 0; i < 16; ++i) world.loop.RunFrame(kFrame);
  object.SetActive(false);
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_EQ(source.TimeSeconds(), 0.0f);

  source.SetPlayOnAwake(false);
  object.SetActive(true);
  EXPECT_FALSE(source.IsPlaying());
}
