#pragma once

#include <string_view>
#include <typeinfo>

#include "Engine/Serialization/ISerializable.h"

#include "Engine/Core/Registered.h"

namespace Implementations::Audio {

/// A record of the audio registry: a single clip (`SingleAudioData`) or a playlist of
/// other keys (`PlaylistAudioData`). Records of one kind compare equal.
class AudioData : public Engine::Registered<AudioData, Engine::ISerializable> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Audio.AudioData, Game";

  /// True when `other` is a record of the same kind.
  bool SameKind(const AudioData& other) const { return typeid(*this) == typeid(other); }
};

}  // namespace Implementations::Audio
