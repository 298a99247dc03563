/*
 * Checks a clip's length on both ways in: an assert for clips made in code, an error naming the
 * member for clips read from an archive.
 */
#include "Engine/Audio/AudioClip.h"

#include <cassert>
#include <utility>

#include "Engine/Serialization/JsonArchive.h"
#include "Engine/Serialization/JsonPlace.h"

namespace Engine {

AudioClip::AudioClip(std::string name, float lengthSeconds, std::string file)
    : _name(std::move(name)), _lengthSeconds(lengthSeconds), _file(std::move(file)) {
  assert(lengthSeconds > 0.0f && "an audio clip lasts more than 0 seconds");
}

void AudioClip::Serialize(JsonArchive& archive) {
  archive.Field("_name", _name);
  archive.Field("_lengthSeconds", _lengthSeconds);
  archive.Field("_file", _file);
  if (!archive.IsReading()) return;
  // Negated rather than `<= 0`, so a NaN length, for which every ordering test is false, is
  // refused too.
  if (!(_lengthSeconds > 0.0f)) FailAtMember(archive, "_lengthSeconds", "expected a length above 0 seconds");
  if (_file.empty()) FailAtMember(archive, "_file", "expected the path of the sound file");
}

}  // namespace Engine
