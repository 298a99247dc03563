#pragma once

#include <memory>
#include <string_view>

#include "Data/Basics/DataManager.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Registered.h"
#include "Engine/Injection/Injectable.h"
#include "Engine/Scene/ComponentHandle.h"
#include "Engine/Tasks/Task.h"
#include "Engine/UI/Interactable.h"

namespace Implementations::Input {

class EnemySelectionController;

/// The tap target of an enemy: a click raises `OnClicked` with the enemy, which
/// the level's selection controller (looked up as "Enemy Selection Controller")
/// hears while the target is enabled. One frame after the enemy's death mark
/// (`DeathAttribute` under `EffectsTag`) it withdraws, which clears a selection
/// of it. Content: the interactable's fields, "_attributable" (the enemy).
class SelectInteraction : public Engine::Registered<SelectInteraction, Engine::Interactable>,
                          public Engine::Injectable<SelectInteraction> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Input.SelectInteraction, Game";

  void Construct(std::shared_ptr<Data::DataManager> dataManager);
  void SetSelectionController(EnemySelectionController* controller);
  void SetAttributable(Engine::Component* attributable) {
    _attributable = Engine::ComponentHandle<Engine::Component>(attributable);
  }
  /// The enemy's attribute container.
  Engine::Component* Attributable() const { return _attributable.Get(); }

  /// Raised with the enemy after each click.
  Engine::Event<Engine::Component*> OnClicked;

  void PointerClick(const Engine::InputData& data) override;
  void OnEnable() override;
  void OnDisable() override;
  void Serialize(Engine::JsonArchive& archive) override;

 private:
  Engine::Task<> UnregisterNextFrame(Engine::CancellationToken token);

  Engine::ComponentHandle<Engine::Component> _attributable;
  Engine::ComponentHandle<EnemySelectionController> _selectionController;
  Engine::ComponentHandle<Engine::Component> _watched;  // the container we hear
  Engine::SubscriptionToken _addedToken;
};

}  // namespace Implementations::Input
