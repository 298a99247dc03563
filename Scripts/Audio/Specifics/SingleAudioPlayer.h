#pragma once

#include <memory>
#include <string_view>

#include "Audio/Basics/SingleAudioData.h"
#include "Audio/Specifics/AudioPlayer.h"
#include "Engine/Core/Registered.h"

namespace Implementations::Audio {

/// Plays one single record: loads its clip at the first play and keeps it, draws the
/// pitch when the record asks for a random one, and fades the volume in and out along
/// the record's curves on scaled time. A play while one runs restarts the sound. Each
/// play has its own number, so the fade-out of an earlier play never stops a later one.
/// When destroyed after a play, a clip that is not reusable is handed back.
class SingleAudioPlayer : public Engine::Registered<SingleAudioPlayer, AudioPlayer> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Audio.SingleAudioPlayer, Game";

  ~SingleAudioPlayer() override;

  Engine::Task<> Play() override;
  Engine::Task<> Stop() override;

  const std::shared_ptr<Engine::AudioClip>& Clip() const { return _audioClip; }

 private:
  Engine::Task<> FadeIn(unsigned play);
  Engine::Task<> FadeOut(unsigned play);

  std::shared_ptr<SingleAudioData> _singleAudioData;
  std::shared_ptr<Engine::AudioClip> _audioClip;
  unsigned _play = 0;  // number of the latest play
};

}  // namespace Implementations::Audio
