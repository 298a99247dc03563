#pragma once

#include <memory>
#include <string>

#include "Audio/Basics/AudioConfig.h"

namespace Implementations::Audio {

/// The run's audio registry, handed out to the players.
class AudioManager {
 public:
  void Construct(std::shared_ptr<AudioConfig> audioConfig) { _audioConfig = std::move(audioConfig); }
  /// The record of `key`, or null when the registry lacks it (or there is none).
  std::shared_ptr<AudioData> GetAudioData(const std::string& key) const {
    return _audioConfig ? _audioConfig->GetAudioData(key) : nullptr;
  }
  const std::shared_ptr<AudioConfig>& Config() const { return _audioConfig; }

 private:
  std::shared_ptr<AudioConfig> _audioConfig;
};

}  // namespace Implementations::Audio
