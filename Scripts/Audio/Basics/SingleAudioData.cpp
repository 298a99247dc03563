/*
 * Passes one clip's settings through the archive, then checks the contract and the volume on a
 * read only.
 */
#include "Audio/Basics/SingleAudioData.h"

#include "Engine/Serialization/JsonArchive.h"

namespace Implementations::Audio {

void SingleAudioData::Serialize(Engine::JsonArchive& archive) {
  archive.Field("_audioClipContract", _audioClipContract);
  archive.Field("_volume", _volume);
  archive.Field("_pitch", _pitch);
  archive.Field("_randomPitch", _randomPitch);
  archive.Field("_pitchAmplitude", _pitchAmplitude);
  archive.Field("_loop", _loop);
  archive.Field("_reusable", _reusable);
  archive.Field("_fadeInTime", _fadeInTime);
  archive.Field("_fadeInCurve", _fadeInCurve);
  archive.Field("_fadeOutTime", _fadeOutTime);
  archive.Field("_fadeOutCurve", _fadeOutCurve);
  if (!archive.IsReading()) return;
  if (!_audioClipContract) archive.Fail("expected \"_audioClipContract\": the clip to play");
  // The range is negated as a whole so that NaN fails too: its comparisons are all false, and
  // testing for below 0 or above 1 would let it through.
  if (!(_volume >= 0.0f && _volume <= 1.0f)) archive.Fail("expected \"_volume\" from 0 to 1");
}

}  // namespace Implementations::Audio
