#pragma once

#include <string_view>

#include "Engine/Core/Event.h"
#include "Engine/Core/Registered.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/ComponentHandle.h"

namespace Implementations::Interplay {

class InterplayController;

/// The player's trigger volume (a trigger collider on this object): a collider entering it
/// whose object, or one of its parents, is an interplay object starts an interplay through
/// "_interplayController"; leaving breaks it off. Content: "_interplayController".
class InterplayTriggerProvider : public Engine::Registered<InterplayTriggerProvider, Engine::Component> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Interplay.InterplayTriggerProvider, Game";

  void SetController(Engine::ComponentHandle<InterplayController> controller) { _interplayController = controller; }
  void OnEnable() override;
  void OnDisable() override;
  void Serialize(Engine::JsonArchive& archive) override;

 private:
  void Handle(const Engine::TriggerContact& contact, bool entered);

  Engine::ComponentHandle<InterplayController> _interplayController;
  Engine::ComponentHandle<Engine::Collider> _trigger;
  Engine::SubscriptionToken _enterToken;
  Engine::SubscriptionToken _exitToken;
};

}  // namespace Implementations::Interplay
