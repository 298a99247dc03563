#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Audio/Basics/AudioData.h"

#include "Engine/Core/Registered.h"

namespace Implementations::Audio {

/// A playlist: registry keys of single records, played in order or shuffled, once or
/// looping, each track going on to the next by itself or not.
///
/// Content: "_keys" (distinct keys), "_randomSequence", "_loop", "_autoPlayNext".
class PlaylistAudioData : public Engine::Registered<PlaylistAudioData, AudioData> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Audio.PlaylistAudioData, Game";

  const std::vector<std::string>& Keys() const { return _keys; }
  bool RandomSequence() const { return _randomSequence; }
  bool Loop() const { return _loop; }
  bool AutoPlayNext() const { return _autoPlayNext; }

  // Authoring and tests.
  void Set(std::vector<std::string> keys, bool randomSequence, bool loop, bool autoPlayNext) {
    _keys = std::move(keys);
    _randomSequence = randomSequence;
    _loop = loop;
    _autoPlayNext = autoPlayNext;
  }

  /// Reads or writes the fields; a read with a key named twice fails naming it.
  void Serialize(Engine::JsonArchive& archive) override;

 private:
  std::vector<std::string> _keys;
  bool _randomSequence = false;
  bool _loop = false;
  bool _autoPlayNext = false;
};

}  // namespace Implementations::Audio
