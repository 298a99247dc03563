#pragma once

#include <string_view>

#include "Audio/Specifics/PlaylistAudioPlayer.h"

#include "Engine/Core/Registered.h"

namespace Implementations::Audio {

/// A playlist player that starts a play each time it is enabled, once constructed.
class AutoPlaylistAudioPlayer : public Engine::Registered<AutoPlaylistAudioPlayer, PlaylistAudioPlayer> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Audio.AutoPlaylistAudioPlayer, Game";

  void OnEnable() override;

 private:
  Engine::Task<> PlayWhenConstructed();
};

}  // namespace Implementations::Audio
