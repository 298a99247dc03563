#pragma once

#include <string_view>

#include "Audio/Specifics/SingleAudioPlayer.h"

namespace Implementations::Audio {

/// A single player that starts a play each time it is enabled, once constructed.
class AutoSingleAudioPlayer : public SingleAudioPlayer {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Audio.AutoSingleAudioPlayer, Game";
  using RegisteredBases = Engine::BasesOf<AutoSingleAudioPlayer, SingleAudioPlayer>;

  void OnEnable() override;

 private:
  Engine::Task<> PlayWhenConstructed();
};

}  // namespace Implementations::Audio
