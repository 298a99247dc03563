#pragma once

#include "Engine/Audio/IAudioOutput.h"

namespace Engine {

/// The output of headless runs: it plays nothing. Sources still keep time, so
/// waits on is-playing behave as with a real mixer.
class NullAudioOutput : public IAudioOutput {
 public:
  void Start(AudioVoiceId, const AudioVoice&) override {}
  void Change(AudioVoiceId, const AudioVoice&) override {}
  void Stop(AudioVoiceId) override {}
};

}  // namespace Engine
