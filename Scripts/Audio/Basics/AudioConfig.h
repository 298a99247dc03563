#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "Audio/Basics/AudioData.h"
#include "Engine/Core/Registered.h"
#include "Engine/Serialization/ISerializable.h"

namespace Implementations::Audio {

/// The audio registry: each key names a single clip or a playlist.
///
/// Content: "_audioDatas": {key: {"$type": "Implementations.Audio.SingleAudioData, Game", ...}, ...}.
class AudioConfig : public Engine::Registered<AudioConfig, Engine::ISerializable> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Audio.AudioConfig, Game";

  /// The record of `key`, or null when the registry lacks it.
  std::shared_ptr<AudioData> GetAudioData(const std::string& key) const;
  const std::map<std::string, std::shared_ptr<AudioData>>& AudioDatas() const { return _audioDatas; }
  void SetAudioData(const std::string& key, std::shared_ptr<AudioData> data) { _audioDatas[key] = std::move(data); }

  /// Reads or writes "_audioDatas"; a read of a playlist naming a key that is not a
  /// single record fails naming both keys.
  void Serialize(Engine::JsonArchive& archive) override;

 private:
  std::map<std::string, std::shared_ptr<AudioData>> _audioDatas;
};

}  // namespace Implementations::Audio
