#pragma once

#include <string_view>

#include "Audio/Specifics/SingleAudioPlayer.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Registered.h"
#include "Engine/UI/Interactable.h"

namespace Implementations::Audio {

/// A single player that plays on each tap of its interactable (a button's click) while
/// enabled.
///
/// Content: as `SingleAudioPlayer`, and "_interactable".
class InteractableSingleAudioPlayer : public Engine::Registered<InteractableSingleAudioPlayer, SingleAudioPlayer> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Audio.InteractableSingleAudioPlayer, Game";

  void SetInteractable(Engine::Interactable* interactable) {
    _interactable = Engine::ComponentHandle<Engine::Interactable>(interactable);
  }

  void OnEnable() override;
  void OnDisable() override;
  void Serialize(Engine::JsonArchive& archive) override;

 private:
  Engine::ComponentHandle<Engine::Interactable> _interactable;
  Engine::ComponentHandle<Engine::Interactable> _subscribedTo;
  Engine::SubscriptionToken _token{};
};

}  // namespace Implementations::Audio
