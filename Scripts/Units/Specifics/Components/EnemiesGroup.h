#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Core/Registered.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/ComponentHandle.h"
#include "Units/Specifics/Components/Unit.h"
#include "Vocabulary/Attributes/CombatTargetAttribute.h"

namespace Implementations::Units {

/// A group of enemies that share a newly acquired target: while enabled, when a
/// member's `VariablesTag` `CombatTargetAttribute` changes to a target, every
/// member without one gets it. Members that have a target keep theirs.
class EnemiesGroup : public Engine::Registered<EnemiesGroup, Engine::Component> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Units.EnemiesGroup, Game";

  void AddUnit(Unit* unit) { _units.emplace_back(unit); }

  /// Listens to the target of every member that has the attribute.
  void OnEnable() override;
  void OnDisable() override;

  /// Gives `target` to every member whose own target is empty; an empty target is ignored.
  void HandleTargetChanges(const Engine::ComponentHandle<Engine::Component>& target);

  /// Reads or writes "_units", component references to the members.
  void Serialize(Engine::JsonArchive& archive) override;

 private:
  struct Listening {
    std::shared_ptr<Combat::CombatTargetAttribute> attribute;
    Engine::SubscriptionToken token;
  };

  std::vector<Engine::ComponentHandle<Unit>> _units;
  std::vector<Listening> _listening;  // the members' target attributes, while enabled
};

}  // namespace Implementations::Units
