#pragma once

#include <string_view>

#include "Engine/Core/Event.h"
#include "Engine/Core/Registered.h"
#include "Engine/Scene/ComponentHandle.h"
#include "Tutorial/Specifics/TutorialStepAnchor.h"

namespace Engine {
class Interactable;
}

namespace Implementations::Tutorial {

/// Completes its step when "_interactable" is clicked while the step is current: it listens
/// to the clicks from its activation to its deactivation, and stops listening as well when
/// it is disabled or unloaded, so a click never reaches a step that is gone.
/// Content: the anchor's fields and "_interactable" (a pointer target of the scene).
class TutorialStepInteractableAnchor final
    : public Engine::Registered<TutorialStepInteractableAnchor, TutorialStepAnchor> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Tutorial.TutorialStepInteractableAnchor, Game";

  ~TutorialStepInteractableAnchor() override;

  void SetInteractable(Engine::Interactable* interactable);
  void Activate() override;
  void Deactivate() override;
  void Serialize(Engine::JsonArchive& archive) override;

 protected:
  void OnUnregistering() override;

 private:
  void StopListening();

  Engine::ComponentHandle<Engine::Interactable> _interactable;
  Engine::SubscriptionToken _clicked;
};

}  // namespace Implementations::Tutorial
