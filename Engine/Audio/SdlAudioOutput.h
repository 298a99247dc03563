#pragma once

#include <filesystem>
#include <memory>

#include "Engine/Audio/IAudioOutput.h"

namespace Engine {

/// How `SdlAudioOutput::Open` opens the device.
struct SdlAudioOptions {
  /// Lets the sound libraries print their own messages while the device opens; by default they are kept out
  /// of the program's output (a machine without a sound card gets several lines of them), and the game logs
  /// its own one line instead.
  bool libraryMessages = false;
};

/// The window's mixer: plays the voices the sources start through the system's
/// sound device, decoding each clip's WAV file (relative to the content folder)
/// once, on its first start. A clip whose file cannot be read plays silence and
/// warns once, naming the file.
class SdlAudioOutput : public IAudioOutput {
 public:
  /// Opens the default sound device; null when there is none (the reason is logged
  /// once, and the game runs silent).
  static std::shared_ptr<SdlAudioOutput> Open(const std::filesystem::path& contentDir, SdlAudioOptions options = {});
  /// Closes the device.
  ~SdlAudioOutput() override;

  void Start(AudioVoiceId id, const AudioVoice& voice) override;
  void Change(AudioVoiceId id, const AudioVoice& voice) override;
  void Stop(AudioVoiceId id) override;

 private:
  struct Impl;
  explicit SdlAudioOutput(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> _impl;
};

}  // namespace Engine
