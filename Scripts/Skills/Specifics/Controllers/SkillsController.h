#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Data/Basics/DataManager.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Registered.h"
#include "Engine/Injection/Injectable.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/ComponentHandle.h"
#include "Engine/Tasks/Task.h"
#include "Events/Basics/EventsManager.h"
#include "Skills/Basics/ISkillsScale.h"
#include "Skills/Basics/ISupportsUpgrades.h"
#include "Skills/Basics/SkillsManager.h"
#include "Skills/Basics/SpecializationData.h"
#include "Skills/Basics/UpgradeGameplayData.h"
#include "Skills/Basics/UpgradeGameplayManager.h"
#include "Turrets/Specifics/PlayerUnitsController.h"
#include "Units/Basics/UnitData.h"
#include "Units/Specifics/Components/Unit.h"

namespace Implementations::Combat {
class Device;
}

namespace Implementations::Skills {

/// Turns merged skill levels into effect. For each merge (and for every held skill on
/// `ApplyInitialSkills`) it reads the level's `StaticsTag` `SkillIdAttribute` and the
/// definition `SkillsManager` holds under it:
/// - a unit skill spawns its unit once per run through the player units controller
///   (a failed spawn is tried again at the next merge); at that first spawn a support
///   gets its bought upgrades and the support scale (S - 1) / 2 + 1, any other unit the
///   scale S, each through the level's `SkillScaleStatusIdAttribute`; every merge puts
///   the level's `ImposedStatusesAttribute` on the unit (and on a support's weapons);
/// - a weapon specialization first puts its own `StatusesTag` statuses and the scale
///   status on the player's ranged weapon, then each later merge the level's statuses.
/// S is `ISkillsScale::GetSkillsScale` when the run provides one, else 1.
///
/// Content: "_unitsController" (the level's player units controller).
class SkillsController : public Engine::Registered<SkillsController, Engine::Component>,
                         public Engine::Injectable<SkillsController> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Skills.SkillsController, Game";

  void Construct(Data::DataManager& dataManager, SkillsManager& skillsManager,
                 UpgradeGameplayManager& upgradeGameplayManager, std::vector<std::shared_ptr<ISkillsScale>> stats,
                 std::vector<std::shared_ptr<ISupportsUpgrades>> supportsUpgrades,
                 std::vector<std::shared_ptr<Events::EventsManager>> eventsManager = {});
  void SetUnitsController(Turrets::PlayerUnitsController* controller) {
    _unitsController = Engine::ComponentHandle<Turrets::PlayerUnitsController>(controller);
  }
  void SetPlayer(Units::Unit* player) { _player = Engine::ComponentHandle<Units::Unit>(player); }

  void OnEnable() override;
  void OnDisable() override;

  void OnSkillMergedHandler(const std::string& key);
  /// Applies every held skill's level, in the store's order.
  void ApplyInitialSkills();
  /// Applies one level; the work goes on by itself (a unit spawn takes frames).
  Engine::Task<> ApplySkill(std::shared_ptr<UpgradeGameplayData> level);

  /// The unit spawned for a skill id in this run, or null.
  Units::Unit* SpawnedSkill(const std::string& skillId) const;

  void Serialize(Engine::JsonArchive& archive) override;

 private:
  Engine::Task<> HandleUnitSkill(std::string skillId, std::shared_ptr<Units::UnitData> unitData,
                                 std::shared_ptr<UpgradeGameplayData> level);
  void HandleSpecializationSkill(const std::string& skillId, const SpecializationData& specialization,
                                 const UpgradeGameplayData& level);
  void ApplySkillScaleStatus(const UpgradeGameplayData& level, Units::Unit& unit, float scale);
  Engine::Task<> ApplySupportSkillScaleStatus(std::shared_ptr<UpgradeGameplayData> level,
                                              Engine::ComponentHandle<Units::Unit> unit);
  void ApplyStatusesToUnit(Units::Unit& unit, const UpgradeGameplayData& level);
  void ApplyStatusesToDevices(Units::Unit& unit, const Units::UnitData& unitData, const UpgradeGameplayData& level);
  float SkillsScale() const;
  void OnPlayerHandler(Units::Unit* player) { SetPlayer(player); }

  Engine::ComponentHandle<Turrets::PlayerUnitsController> _unitsController;
  std::map<std::string, Engine::ComponentHandle<Units::Unit>> _spawnedSkills;
  std::vector<std::string> _appliedSpecs;
  Engine::ComponentHandle<Units::Unit> _player;
  SkillsManager* _skillsManager = nullptr;
  UpgradeGameplayManager* _upgradeGameplayManager = nullptr;
  std::shared_ptr<ISkillsScale> _statsManager;
  std::shared_ptr<Events::EventsManager> _eventsManager;  // hears of every applied level, when the run has a bus
  std::shared_ptr<ISupportsUpgrades> _supportsUpgradeManager;
  Engine::SubscriptionToken _mergedToken;
  bool _subscribed = false;
};

}  // namespace Implementations::Skills
