#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Registered.h"
#include "Engine/Injection/Injectable.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/ComponentHandle.h"
#include "Engine/Tasks/Task.h"
#include "Events/Basics/EventsManager.h"
#include "Events/Specifics/GameEvents.h"
#include "Units/Specifics/Components/Unit.h"

namespace Engine {
class Transform;
}

namespace Implementations::Data {
class DataManager;
}  // namespace Implementations::Data

namespace Implementations::Units {
class IUnitsFactory;
class UnitData;
class UnitsManager;
}  // namespace Implementations::Units

namespace Implementations::Turrets {

/// The player's companions of a run (turrets, supports, skill units) in slots of a
/// maximum size per kind. The kind is the definition's `StaticsTag` `UnitTypeAttribute`:
/// ability types are skills, support types supports, anything else (none included)
/// turrets. A new companion stands under its kind's container (the n-th support or
/// turret under the n-th entry, every skill under the one skill container, the
/// "Football Girl Support" under its own), carries the player's transform in its
/// `ParametersTag` `PlayerTransformAttribute` (the one the player's own attribute names,
/// else the player's transform) and is appended to `Units`, the player first; a player
/// published after the list was rebuilt takes the empty head. A slot is taken when a creation starts and given back if
/// the spawn fails, so creations that overlap never share a container or exceed the maximum. A dead companion keeps its
/// slot until the component is disabled, which releases every companion to its pool. On `GameLostEvent` every unit
/// receives `DeathAttribute`.
///
/// Content: "_footballGirlContainer", "_supportContainers", "_turretContainers",
/// "_skillContainer" (transforms) and "_maxSupports" (2), "_maxTurrets" (2), "_maxSkills" (4).
class PlayerUnitsController : public Engine::Registered<PlayerUnitsController, Engine::Component>,
                              public Engine::Injectable<PlayerUnitsController> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Turrets.PlayerUnitsController, Game";

  using UnitHandle = Engine::ComponentHandle<Units::Unit>;

  /// Id of the companion that stands under its own container, whatever its kind.
  static constexpr std::string_view kFootballGirlId = "Football Girl Support";

  PlayerUnitsController();
  ~PlayerUnitsController() override;

  /// Keeps the services and looks the player up under "Player", following later publications.
  void Construct(Units::IUnitsFactory& unitsFactory, Units::UnitsManager& unitsManager, Data::DataManager& dataManager,
                 Events::EventsManager& eventsManager);

  /// Sets the containers; the lists need at least as many entries as their kind's maximum.
  void SetContainers(Engine::Transform* footballGirl, std::vector<Engine::Transform*> supports,
                     std::vector<Engine::Transform*> turrets, Engine::Transform* skills);
  void SetMaximums(int supports, int turrets, int skills);
  /// Sets the player directly (the registry does it in the game).
  void SetPlayer(Units::Unit* player) { _player = UnitHandle(player); }

  /// The player followed by every companion in the order its creation completed.
  const std::vector<UnitHandle>& Units() const { return _units; }
  const std::vector<UnitHandle>& Supports() const { return _supports; }
  const std::vector<UnitHandle>& Turrets() const { return _turrets; }
  const std::vector<UnitHandle>& Skills() const { return _skills; }

  /// Spawns the companion of a definition into its kind's next slot. Throws (through
  /// the task) "No empty slots available for <kind>" when the kind is full, and an
  /// error naming the id when the factory yields no unit; nothing is recorded then.
  Engine::Task<UnitHandle> CreateUnit(std::shared_ptr<const Units::UnitData> unitData);
  /// `CreateUnit` for the definition of that id; throws when there is none.
  Engine::Task<UnitHandle> CreateUnit(std::string id);

  void OnEnable() override;
  void OnDisable() override;

  void GameLostHandler(Events::GameLostEvent& event);

  void Serialize(Engine::JsonArchive& archive) override;

 private:
  Engine::Task<> RebuildUnits(Engine::CancellationToken token);
  void OnPlayerHandler(Units::Unit* player);
  /// The player's `ParametersTag` `PlayerTransformAttribute` value, else the player's own
  /// transform: a player template need not link itself for its companions to measure reach.
  Engine::ComponentHandle<Engine::Transform> PlayerTransform() const;

  Engine::ComponentHandle<Engine::Transform> _footballGirlContainer;
  std::vector<Engine::ComponentHandle<Engine::Transform>> _supportContainers;
  std::vector<Engine::ComponentHandle<Engine::Transform>> _turretContainers;
  Engine::ComponentHandle<Engine::Transform> _skillContainer;
  int _maxSupports = 2;
  int _maxTurrets = 2;
  int _maxSkills = 4;
  UnitHandle _player;
  std::vector<UnitHandle> _supports;
  std::vector<UnitHandle> _turrets;
  std::vector<UnitHandle> _skills;
  std::vector<UnitHandle> _units;
  int _pendingSupports = 0;  // slots taken by creations still spawning
  int _pendingTurrets = 0;
  int _pendingSkills = 0;
  Engine::ComponentHandle<Engine::Transform> _playerTransform;
  Units::IUnitsFactory* _unitsFactory = nullptr;
  Units::UnitsManager* _unitsManager = nullptr;
  Events::EventsManager* _eventsManager = nullptr;
  bool _subscribed = false;
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);  // lets pending creations outlive the component
};

}  // namespace Implementations::Turrets
