#pragma once

#include <string_view>

#include "Audio/Specifics/SingleAudioPlayer.h"

#include "Engine/Core/Registered.h"

namespace Implementations::Audio {

/// A single player that starts a play each time it is enabled, once constructed.
class AutoSingleAudioPlayer : public Engine::Registered<AutoSingleAudioPlayer, SingleAudioPlayer> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Audio.AutoSingleAudioPlayer, Game";

  void OnEnable() override;

 private:
  Engine::Task<> PlayWhenConstructed();
};

}  // namespace Implementations::Audio
