/*
 * Checks a source's playback clock and the calls it makes to its audio output, then the reading of
 * clips from JSON. No sound device is involved: the tests move time by hand through Advance, and a
 * recording output turns what it is told into short strings, compared in order at the end. The
 * clip test reads one valid file and then breaks one member of it at a time.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Audio/AudioPlayback.h"
#include "Engine/Audio/AudioTypes.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Scene/SceneTypes.h"
#include "Support/TestContent.h"

using namespace Engine;

namespace {

// A binary fraction, so that sums of steps land exactly on clip lengths.
constexpr float kStep = 1.0f / 64.0f;

// Writes down what the output is told, as "start 0.5", "pause", "resume", "stop".
class RecordingOutput : public IAudioOutput {
 public:
  void Start(AudioVoiceId, const AudioVoice& voice) override {
    // to_string writes six decimals and four characters are kept, so 0.75 becomes "0.750000" and
    // then "0.75". Further digits are cut off, not rounded.
    calls.push_back("start " + std::to_string(voice.timeSeconds).substr(0, 4));
  }
  void Change(AudioVoiceId, const AudioVoice& voice) override {
    // A paused voice is logged as "pause" whatever its volume. Any other change is logged by
    // volume, so a resume at full volume reads "change 1.00".
    calls.push_back(voice.paused ? "pause" : "change " + std::to_string(voice.volume).substr(0, 4));
  }
  void Stop(AudioVoiceId) override { calls.push_back("stop"); }
  std::vector<std::string> calls;
};

std::shared_ptr<const AudioClip> OneSecond() { return std::make_shared<AudioClip>("Tone", 1.0f, "Audio/Tone.wav"); }

}  // namespace

TEST(AudioPlayback, PlaysForTheClipsLengthDividedByItsPitch) {
  struct Case {
    float pitch;
    int steps;
  };
  for (const Case c : {Case{1.0f, 64}, Case{2.0f, 32}, Case{0.5f, 128}}) {
    SCOPED_TRACE(c.pitch);
    AudioPlayback source("Tone player");
    source.SetClip(OneSecond());
    source.SetPitch(c.pitch);
    source.Play();
    // Runs one step short of the end, where the source must still play; the next step ends it. At
    // pitch 2, 32 steps of 1/64 s make 0.5 s, the one-second clip at double speed.
    for (int i = 1; i < c.steps; ++i) {
      source.Advance(kStep);
      ASSERT_TRUE(source.IsPlaying()) << "step " << i;
    }
    source.Advance(kStep);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(source.TimeSeconds(), 0.0f);

    source.SetLoop(true);
    source.Play();
    for (int i = 0; i < 3 * c.steps; ++i) source.Advance(kStep);
    EXPECT_TRUE(source.IsPlaying()) << "a looping clip plays on";
  }
}

TEST(AudioPlayback, ControlsKeepTheirOwnClockAndTellTheOutput) {
  // Shared with the source and kept outside the block below, so the calls can still be read after
  // the source is destroyed.
  auto output = std::make_shared<RecordingOutput>();
  {
    AudioPlayback source("Music", output);
    source.SetClip(OneSecond());
    source.SetVolume(2.0f);  // clamped to 1
    source.Play();
    // 16 steps of 1/64 s put the clock at 0.25 s, the place that the pause and the hold must keep.
    for (int i = 0; i < 16; ++i) source.Advance(kStep);

    source.Pause();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_TRUE(source.IsPaused());
    source.Advance(0.5f);
    EXPECT_EQ(source.TimeSeconds(), 0.25f) << "a paused source keeps its place";
    source.UnPause();
    source.SetMute(true);
    EXPECT_EQ(source.Voice().volume, 0.0f);
    source.SetMute(false);

    // The output is told of a hold as a pause, but the source goes on reporting that it plays,
    // unlike after Pause.
    source.SetHeld(true);
    source.Advance(0.5f);
    EXPECT_TRUE(source.IsPlaying()) << "a held source still plays";
    EXPECT_EQ(source.TimeSeconds(), 0.25f);
    source.SetHeld(false);

    // Moving a playing source reaches the output as a new start at 0.75, with no stop before it.
    // Play on a playing source does the same from 0.
    source.SetTime(0.75f);
    source.Advance(0.125f);
    EXPECT_EQ(source.TimeSeconds(), 0.875f);
    source.Play();  // from the start again
    EXPECT_EQ(source.TimeSeconds(), 0.0f);
    source.Stop();
    source.Play();
  }  // the source goes and takes its voice with it
  // Setting the clip and the volume before the first Play leaves no entry, and neither does
  // Advance. The last "stop" comes from the source's destruction.
  EXPECT_EQ(output->calls,
            (std::vector<std::string>{"start 0.00", "pause", "change 1.00", "change 0.00", "change 1.00", "pause",
                                      "change 1.00", "start 0.75", "start 0.00", "stop", "start 0.00", "stop"}));
}

TEST(AudioPlayback, PlayWithoutAClipWarnsOnceNamingTheSource) {
  LogCapture capture;
  AudioPlayback source("Door creak");
  source.Play();
  source.Play();
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_EQ(capture.Count(LogLevel::Warning), 1u);
  EXPECT_TRUE(capture.Contains(LogLevel::Warning, "Door creak"));
}

TEST(AudioClip, ReadsFromContentAndRejectsAClipWithoutLengthOrFile) {
  TypeRegistry registry;
  RegisterSceneTypes(registry);
  RegisterAudioTypes(registry);
  const char* file = "Audio/UiClick.audioclip.json";
  auto clip = TestSupport::LoadContent<AudioClip>(file, registry);
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->LengthSeconds(), 0.25f);
  EXPECT_EQ(clip->File(), "Audio/UiClick.wav");

  for (const char* member : {"_lengthSeconds", "_file"}) {
    SCOPED_TRACE(member);
    Json json = TestSupport::ReadContentJson(file);
    // Only one member is spoiled per round, so the path in the error must name that member, as in
    // "$._file".
    json[member] = std::string(member) == "_file" ? Json("") : Json(0.0);
    std::shared_ptr<AudioClip> bad;
    try {
      FromJson(json, bad, file, registry);
      ADD_FAILURE() << "read without an error";
    } catch (const JsonError& error) {
      EXPECT_EQ(error.Path(), "$." + std::string(member));
    }
  }
}
