/*
 * Looks up audio records by key and checks the whole map after a read. The check waits until the
 * map is filled, because a playlist may name a key that sorts after its own.
 */
#include "Audio/Basics/AudioConfig.h"

#include "Audio/Basics/PlaylistAudioData.h"
#include "Audio/Basics/SingleAudioData.h"
#include "Engine/Serialization/JsonArchive.h"

namespace Implementations::Audio {

std::shared_ptr<AudioData> AudioConfig::GetAudioData(const std::string& key) const {
  const auto found = _audioDatas.find(key);
  return found == _audioDatas.end() ? nullptr : found->second;
}

void AudioConfig::Serialize(Engine::JsonArchive& archive) {
  archive.Field("_audioDatas", _audioDatas);
  if (!archive.IsReading()) return;
  for (const auto& [key, data] : _audioDatas) {
    if (!data) archive.Fail("\"_audioDatas\" holds no record under \"" + key + "\"");
    const auto playlist = std::dynamic_pointer_cast<PlaylistAudioData>(data);
    if (!playlist) continue;
    // A track must resolve to a single record, so a playlist that names itself or another playlist
    // is rejected too.
    for (const std::string& track : playlist->Keys())
      if (!std::dynamic_pointer_cast<SingleAudioData>(GetAudioData(track)))
        archive.Fail("the playlist \"" + key + "\" names \"" + track + "\", which is no single audio record");
  }
}

}  // namespace Implementations::Audio
