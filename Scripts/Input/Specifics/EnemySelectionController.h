#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "Data/Basics/DataManager.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Registered.h"
#include "Engine/Injection/Injectable.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/ComponentHandle.h"

namespace Implementations::Combat {
class SimpleTargetController;
}
namespace Implementations::Gameplay {
class PlayerCombatController;
}
namespace Implementations::Units {
class Unit;
}

namespace Implementations::Input {

class CustomMarkerController;
class SelectInteraction;

/// The level's tap selection: at most one enemy is selected. Selecting an enemy
/// takes the mark (`SelectedEffectAttribute` under `EffectsTag`) and the top
/// priority from the previous one, removes and adds the mark again (so the add
/// is reported even for the enemy already selected), raises its own combat
/// target's priority to the largest 32-bit integer, points the screen marker at
/// it (by its `UniqueIdAttribute`) and hands its combat target to the player's
/// target controller. The player's combat controller hears every selection and
/// every clearing (`SelectTarget`), so the player carries `TargetSelectedAttribute`
/// while a tapped enemy is its target. Clearing the selection leaves the marker and
/// the player's target alone. An enemy without an `OwnCombatTargetAttribute` is aimed at through
/// the `CombatTarget` on its own object. Each selection logs one info line naming
/// the enemy's object, its target's priority and whether the player took it. It
/// publishes itself as "Enemy Selection Controller" and, without an authored
/// "_playerTargetController", takes the target controller of the unit registered
/// as "Player", now or when it is registered later.
/// Content: "_playerTargetController" (optional).
class EnemySelectionController : public Engine::Registered<EnemySelectionController, Engine::Component>,
                                 public Engine::Injectable<EnemySelectionController> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Input.EnemySelectionController, Game";
  static constexpr std::string_view kDataId = "Enemy Selection Controller";
  static constexpr int kSelectedPriority = 2147483647;

  void Construct(std::shared_ptr<Data::DataManager> dataManager);
  void HandleMarkersReceiving(CustomMarkerController* markers);
  void SetPlayerTargetController(Combat::SimpleTargetController* controller);
  /// Takes the player's target controller from its unit's object, unless one is authored.
  void HandlePlayerReceiving(Units::Unit* player);

  /// Hears the target's clicks.
  void Register(SelectInteraction& interaction);
  /// Stops hearing it; clears the selection when it is that target's enemy.
  void Unregister(SelectInteraction& interaction);
  /// Selects `enemy` (an attribute container) or, with null, nothing.
  void Select(Engine::Component* enemy);
  /// The selected enemy, or null.
  Engine::Component* SelectedTarget() const { return _selectedTarget.Get(); }

  void OnDestroy() override;
  void Serialize(Engine::JsonArchive& archive) override;

 private:
  struct Registration {
    Engine::ComponentHandle<SelectInteraction> interaction;
    Engine::SubscriptionToken token;
  };

  Engine::ComponentHandle<Combat::SimpleTargetController> _playerTargetController;
  Engine::ComponentHandle<Gameplay::PlayerCombatController> _playerCombatController;  // of the "Player" unit
  Engine::ComponentHandle<Engine::Component> _selectedTarget;
  std::weak_ptr<Data::DataManager> _dataManager;
  Engine::ComponentHandle<CustomMarkerController> _markersController;
  std::vector<Registration> _registrations;
  bool _playerAuthored = false;  // an authored player controller is never replaced
};

}  // namespace Implementations::Input
