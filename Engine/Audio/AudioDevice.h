#pragma once

#include <memory>

#include "Engine/Audio/IAudioOutput.h"

namespace Engine {

/// The program's audio output, which sources take when they are created. It is a
/// `NullAudioOutput` until the window sets its mixer.
class AudioDevice {
 public:
  /// The current output; never null.
  static std::shared_ptr<IAudioOutput> Output();
  /// Sets the output for sources created from now on; null restores the null output.
  static void SetOutput(std::shared_ptr<IAudioOutput> output);
  /// A fresh id for a voice.
  static AudioVoiceId NextVoiceId();
};

}  // namespace Engine
