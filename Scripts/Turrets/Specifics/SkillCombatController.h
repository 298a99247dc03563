#pragma once

#include <memory>
#include <string_view>

#include "Engine/Core/Registered.h"
#include "Engine/Injection/Injectable.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/ComponentHandle.h"
#include "Engine/Tasks/Task.h"
#include "Gameplay/Basics/GameplayManager.h"
#include "Units/Specifics/Components/Unit.h"

namespace Implementations::Combat {
class CombatTargetAttribute;
class SkillTargetController;
}  // namespace Implementations::Combat

namespace Implementations::Turrets {

/// Makes a skill unit fire: each frame of an active run it asks for a reload while the
/// unit carries `ReloadRequiredAttribute`, and when no shoot or reload marker is present
/// it draws a random target from its picker, makes it the unit's combat target and adds
/// `ShootEffectAttribute`. No range or facing test applies.
///
/// Content: "_turret" (the unit) and "_skillTargetController" (the picker).
class SkillCombatController : public Engine::Registered<SkillCombatController, Engine::Component>,
                              public Engine::Injectable<SkillCombatController> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Turrets.SkillCombatController, Game";

  void Construct(Gameplay::GameplayManager& gameplayManager) { _gameplayManager = &gameplayManager; }
  void Set(Units::Unit* unit, Combat::SkillTargetController* picker);

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void Serialize(Engine::JsonArchive& archive) override;

 private:
  Engine::Task<> CacheAttributes(Engine::CancellationToken token);

  Engine::ComponentHandle<Units::Unit> _turret;
  Engine::ComponentHandle<Combat::SkillTargetController> _skillTargetController;
  Gameplay::GameplayManager* _gameplayManager = nullptr;
  std::shared_ptr<Combat::CombatTargetAttribute> _combatTargetAttribute;
  bool _cached = false;
};

}  // namespace Implementations::Turrets
