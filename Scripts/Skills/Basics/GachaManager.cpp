/*
 * Turns the configured skill table into the pool that a level-up draws from, and base weights into
 * percent chances. LoadGacha drives it: Rebuild filters the table into fresh records,
 * RefreshLevelsAndDropChances copies merge levels in from the upgrade manager, and
 * UpdateDropChances derives weights and chances from those levels. Records are shared pointers
 * updated in place, so whoever holds one sees the new values. Construct must run before these
 * steps, because the upgrade and levels manager pointers start out null.
 */
#include "Skills/Basics/GachaManager.h"

#include <cmath>
#include <set>

#include "Engine/Core/Log.h"
#include "Levels/Basics/LevelsManager.h"
#include "Skills/Basics/UpgradeGameplayData.h"
#include "Skills/Basics/UpgradeGameplayManager.h"
#include "Vocabulary/Attributes/SupportTypeAttribute.h"
#include "Vocabulary/Attributes/WeaponAbilityTypeAttribute.h"

namespace Implementations::Skills {

void GachaManager::Construct(Engine::Named<"gachaConfig", std::shared_ptr<GachaConfig>> gachaConfig,
                             UpgradeGameplayManager& upgradeGameplayManager, Levels::LevelsManager& levelsManager,
                             std::vector<std::shared_ptr<IPlayerLoadout>> loadouts) {
  if (!gachaConfig.Value()) throw std::invalid_argument("GachaManager needs a GachaConfig");
  _gachaConfig = gachaConfig.Value();
  _upgradeGameplayManager = &upgradeGameplayManager;
  _levelsManager = &levelsManager;
  _loadouts = std::move(loadouts);
}

// Rebuild has to come first: it creates records with level 0 and zero chances, and the refresh
// then fills them in.
void GachaManager::LoadGacha() {
  Rebuild();
  RefreshLevelsAndDropChances();
}

// The caller must have checked that `first` has a category, because the type is dereferenced here.
// Supports are looked up by the level's skill id and weapon lines by the chain key `id`. Only the
// first loadout is asked.
bool GachaManager::Keeps(const std::string& id, const UpgradeGameplayData& first) const {
  const auto type = first.UnitType();
  if (Fundamentals::IsInstance<Units::SupportTypeAttribute>(*type)) {
    const IPlayerLoadout* loadout = _loadouts.empty() ? nullptr : _loadouts.front().get();
    return loadout != nullptr && loadout->OwnsSupport(first.SkillId());
  }
  if (Fundamentals::IsInstance<Units::WeaponAbilityTypeAttribute>(*type))
    return id == _upgradeGameplayManager->MainWeaponKey();
  return true;
}

void GachaManager::Rebuild() {
  _gacha = Gacha();
  // One set holds both the excluded ids and those already met, so a single insert answers both
  // questions. With rows A, B, A and B excluded, one A is pooled.
  std::set<std::string> left;
  if (const auto level = _levelsManager->GetCurrentLevelData())
    for (const auto& exclude : level->GachaExcludes())
      if (exclude.untilWave == 0) left.insert(exclude.Id);
  const GameplayUpgradeConfig& upgrades = _upgradeGameplayManager->Config();
  for (const std::string& id : _gachaConfig->GetBasicSkillsIds()) {
    if (!left.insert(id).second) continue;  // excluded for the level, or a repeated row
    const auto* chain = upgrades.GetMergeDatas(id);
    if (chain == nullptr || chain->empty()) {
      Engine::Log::Warning(
          "GachaConfig names the skill \"{}\", which has no merge chain in GameplayUpgradeConfig; "
          "it is left out of the draw",
          id);
      continue;
    }
    const auto& first = *chain->front();
    const auto type = first.UnitType();
    if (!type) {
      Engine::Log::Warning(
          "The first merge level of the skill \"{}\" has no category attribute under StaticsTag; "
          "it is left out of the draw",
          id);
      continue;
    }
    const std::string unitType = type->Type();
    if (!Keeps(id, first)) continue;
    _gacha.AddSkill(
        std::make_shared<SkillInfo>(id, unitType, 0, _gachaConfig->GetBasicSkillWeight(id), false, 0.0f, 0.0f));
  }
}

// Levels are written before the chances are computed, since each weight is divided by a power of
// the level.
void GachaManager::RefreshLevelsAndDropChances() {
  for (const auto& skill : _gacha.Skills()) {
    skill->SetLevel(_upgradeGameplayManager->GetMergeLevel(skill->Id()));
    skill->SetIsAddition(false);
  }
  UpdateDropChances();
}

void GachaManager::UpdateDropChances() {
  float total = 0.0f;
  for (const auto& skill : _gacha.Skills()) {
    // With a base weight of 1000 and a downgradeK of 2, a skill at level 3 weighs 1000 / 8 = 125.
    const float weight = _gachaConfig->GetBasicSkillWeight(skill->Id()) /
                         std::pow(_gachaConfig->DowngradeK(), static_cast<float>(skill->Level()));
    skill->SetWeight(weight);
    // This is still the raw percent factor; the second loop scales it once the total is known.
    skill->SetUltimateChance(_gachaConfig->GetBasicUltimateWeight(skill->Id()));
    total += weight;
  }
  // With no positive total there is no share to take: every chance is 0 rather than NaN.
  const bool shares = total > 0.0f && std::isfinite(total);
  for (const auto& skill : _gacha.Skills()) {
    // Weights of 1000 and 500 give chances of about 66.7 and 33.3; an ultimate factor of 50 then
    // gives the first skill about 33.3.
    const float chance = shares ? skill->Weight() / total * 100.0f : 0.0f;
    skill->SetChance(chance);
    skill->SetUltimateChance(skill->UltimateDropChance() * chance / 100.0f);
  }
}

float GachaManager::GetSkillWeight(std::string_view id) const {
  const auto skill = _gacha.Find(id);
  return skill ? skill->Weight() : 0.0f;
}

float GachaManager::GetSkillDropChance(std::string_view id) const {
  const auto skill = _gacha.Find(id);
  return skill ? skill->DropChance() : 0.0f;
}

float GachaManager::GetSkillUltimateDropChance(std::string_view id) const {
  const auto skill = _gacha.Find(id);
  return skill ? skill->UltimateDropChance() : 0.0f;
}

Gacha::Records GachaManager::GetObtainingSkills() const {
  Gacha::Records held;
  for (const auto& skill : _gacha.Skills()) {
    const auto next = _upgradeGameplayManager->GetNextMergeData(skill->Id());
    // A next level of 2 or more means the first level has been taken. The separate maximum check
    // covers a skill that has no next level.
    if (_upgradeGameplayManager->CheckMaxMergeLevel(skill->Id()) || (next && next->Level() >= 2)) held.push_back(skill);
  }
  return held;
}

void GachaManager::RemoveFirsLevelSkill(std::string_view id) {
  // The local pointer keeps the record alive while it moves between the two lists. The skills that
  // stay then share the full 100 percent again.
  if (const auto skill = _gacha.Find(id)) {
    _gacha.RemoveSkill(skill);
    _gacha.AddTemporaryUnusedSkill(skill);
  }
  UpdateDropChances();
}

void GachaManager::Reset() {
  _gacha.Reset();
  UpdateDropChances();
}

}  // namespace Implementations::Skills
