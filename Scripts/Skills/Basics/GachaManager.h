#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Injection/IInitializable.h"
#include "Engine/Injection/Named.h"
#include "Gameplay/Specifics/Controllers/ISkillPoolLoader.h"
#include "Skills/Basics/Gacha.h"
#include "Skills/Basics/GachaConfig.h"
#include "Skills/Basics/IPlayerLoadout.h"

namespace Implementations::Levels {
class LevelsManager;
}

namespace Implementations::Skills {

class UpgradeGameplayData;
class UpgradeGameplayManager;

/// Builds the draw's pool for the current level and keeps each pooled skill's merge
/// level, weight and chances up to date. Nothing of it is saved.
///
/// Weights: base weight / downgradeK ^ level. Chances: weight / total × 100, and the
/// ultimate chance is the skill's `UltimateDropK` percent of that. A pool whose total
/// weight is not positive (empty, or every weight 0) has every chance at 0, which the
/// draw treats as nothing to offer.
class GachaManager : public Engine::IInitializable, public Gameplay::ISkillPoolLoader {
 public:
  /// The loadout is optional (none: no support is owned and the main weapon is the default line).
  void Construct(Engine::Named<"gachaConfig", std::shared_ptr<GachaConfig>> gachaConfig,
                 UpgradeGameplayManager& upgradeGameplayManager, Levels::LevelsManager& levelsManager,
                 std::vector<std::shared_ptr<IPlayerLoadout>> loadouts);
  void Initialize() override {}

  /// `Rebuild()`, then `RefreshLevelsAndDropChances()`; called when a level's run begins.
  void LoadGacha() override;
  /// A new pool for the current level: the base table minus the level's permanent
  /// exclusions and repeated ids, supports only when owned, weapon lines only the main
  /// weapon's. Ids without a chain or without a category are left out with a warning.
  void Rebuild();
  /// Reads every pooled skill's level from the merge store, clears its addition flag,
  /// then `UpdateDropChances()`.
  void RefreshLevelsAndDropChances();
  void UpdateDropChances();

  int GachaThresholdMin() const { return _gachaConfig->GachaThresholdMin(); }
  int GachaThresholdMax() const { return _gachaConfig->GachaThresholdMax(); }
  const Gacha::Records& GetActiveSkills() const { return _gacha.Skills(); }
  const Gacha::Records& GetTemporaryUnusedSkills() const { return _gacha.TemporaryUnusedSkills(); }
  /// The values of the first pooled record with the id; 0 when the id is not pooled.
  float GetSkillWeight(std::string_view id) const;
  float GetSkillDropChance(std::string_view id) const;
  float GetSkillUltimateDropChance(std::string_view id) const;
  float GetTempUnusedSkillDropChance(std::string_view id) const { return _gachaConfig->GetBasicSkillWeight(id); }
  float GetTempUnusedSkillUltimateDropChance(std::string_view id) const {
    return _gachaConfig->GetBasicUltimateWeight(id);
  }
  /// The pooled skills held in this run (at their last level or past their first).
  Gacha::Records GetObtainingSkills() const;
  /// Sets the first pooled record with the id aside and recomputes the chances.
  void RemoveFirsLevelSkill(std::string_view id);
  /// Empties the pool and recomputes the chances.
  void Reset();

  const GachaConfig& Config() const { return *_gachaConfig; }

 private:
  bool Keeps(const std::string& id, const UpgradeGameplayData& first) const;

  std::shared_ptr<GachaConfig> _gachaConfig = std::make_shared<GachaConfig>();
  UpgradeGameplayManager* _upgradeGameplayManager = nullptr;  // set by Construct
  Levels::LevelsManager* _levelsManager = nullptr;            // set by Construct
  std::vector<std::shared_ptr<IPlayerLoadout>> _loadouts;
  Gacha _gacha;
};

}  // namespace Implementations::Skills
