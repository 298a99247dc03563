#pragma once

#include <string_view>

#include "Engine/Core/Event.h"
#include "Engine/Core/Registered.h"
#include "Engine/Scene/ComponentHandle.h"
#include "Tutorial/Specifics/TutorialStepAnchor.h"

namespace Engine {
class Collider;
struct TriggerContact;
}  // namespace Engine

namespace Implementations::Tutorial {

/// Completes its step when any collider enters the trigger volume on its own object while
/// the step is current (from its activation to its deactivation). Entries before that, after
/// it, or once the anchor is disabled or unloaded do nothing. An object that holds no
/// collider logs an error when enabled, naming the anchor.
/// Content: the anchor's fields; a trigger collider on the same object.
class TutorialStepTriggerAnchor final : public Engine::Registered<TutorialStepTriggerAnchor, TutorialStepAnchor> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Tutorial.TutorialStepTriggerAnchor, Game";

  ~TutorialStepTriggerAnchor() override;

  bool Activated() const { return _activated; }
  void Activate() override;
  void Deactivate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void StopListening();
  void OnEntered(const Engine::TriggerContact& contact);

  bool _activated = false;
  Engine::ComponentHandle<Engine::Collider> _trigger;
  Engine::SubscriptionToken _entered;
};

}  // namespace Implementations::Tutorial
