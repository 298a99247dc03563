/*
 * Passes a playlist's four fields through the archive and checks the keys only on a read.
 */
#include "Audio/Basics/PlaylistAudioData.h"

#include <set>

#include "Engine/Serialization/JsonArchive.h"

namespace Implementations::Audio {

void PlaylistAudioData::Serialize(Engine::JsonArchive& archive) {
  archive.Field("_keys", _keys);
  archive.Field("_randomSequence", _randomSequence);
  archive.Field("_loop", _loop);
  archive.Field("_autoPlayNext", _autoPlayNext);
  if (!archive.IsReading()) return;
  std::set<std::string> seen;
  // The insert reports false for a key already seen, so a, b, a fails at the third entry.
  for (const std::string& key : _keys)
    if (!seen.insert(key).second) archive.Fail("\"_keys\" names \"" + key + "\" twice");
}

}  // namespace Implementations::Audio
