#pragma once

#include <string_view>

#include "Audio/Specifics/PlaylistAudioPlayer.h"

namespace Implementations::Audio {

/// A playlist player that starts a play each time it is enabled, once constructed.
class AutoPlaylistAudioPlayer : public PlaylistAudioPlayer {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Audio.AutoPlaylistAudioPlayer, Game";
  using RegisteredBases = Engine::BasesOf<AutoPlaylistAudioPlayer, PlaylistAudioPlayer>;

  void OnEnable() override;

 private:
  Engine::Task<> PlayWhenConstructed();
};

}  // namespace Implementations::Audio
