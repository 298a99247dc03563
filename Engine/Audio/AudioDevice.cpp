/*
 * Holds the program's one current output, built as a null output on first use, and the counter
 * behind voice ids.
 */
#include "Engine/Audio/AudioDevice.h"

#include <utility>

#include "Engine/Audio/NullAudioOutput.h"

namespace Engine {
namespace {

std::shared_ptr<IAudioOutput>& Current() {
  static std::shared_ptr<IAudioOutput> output = std::make_shared<NullAudioOutput>();
  return output;
}

}  // namespace

std::shared_ptr<IAudioOutput> AudioDevice::Output() { return Current(); }

void AudioDevice::SetOutput(std::shared_ptr<IAudioOutput> output) {
  Current() = output ? std::move(output) : std::make_shared<NullAudioOutput>();
}

AudioVoiceId AudioDevice::NextVoiceId() {
  // Counted up before it is returned, so the first id is 1.
  static AudioVoiceId last = 0;
  return ++last;
}

}  // namespace Engine
