/*
 * Keeps an id map over the configured unit definitions and works out enemy health and damage
 * multipliers by level. Construct has to come first: until then lookups give null, type lists come
 * back empty and both multipliers are 1. The map serves single lookups, while the lists by type
 * walk the configuration again, which keeps the authored order that an unordered map would lose.
 */
#include "Units/Basics/UnitsManager.h"

#include <stdexcept>

#include "Engine/Core/Log.h"
#include "Fundamentals/Specifics/Attributes/IdAttribute.h"
#include "Vocabulary/Attributes/EnemyTypeAttribute.h"
#include "Vocabulary/Attributes/PlayerTypeAttribute.h"

namespace Implementations::Units {

void UnitsManager::Construct(std::shared_ptr<UnitsConfig> unitsConfig, Rewards::IBasicLevelsCount& levelsCount) {
  _unitsConfig = std::move(unitsConfig);
  // Only the address is kept, so the counter must outlive this manager.
  _levelsCount = &levelsCount;
  // Clearing first lets a repeated call register the same ids without hitting the duplicate check.
  _unitsDatas.clear();
  if (!_unitsConfig) return;
  for (const auto& data : _unitsConfig->EnemyUnitsData()) Register(data);
  for (const auto& data : _unitsConfig->PlayerUnitsData()) Register(data);
}

void UnitsManager::Register(const std::shared_ptr<UnitData>& data) {
  if (!data) return;
  const auto id = data->GetAttribute<Fundamentals::StaticsTag, Fundamentals::IdAttribute>();
  // An empty id could never be asked for, so it is treated as none.
  if (!id || id->Value().empty()) return;
  // Both lists share one id space, so an enemy and a player definition with equal ids also throw.
  if (!_unitsDatas.emplace(id->Value(), data).second)
    throw std::invalid_argument("UnitsManager: two unit definitions have the id \"" + id->Value() +
                                "\"; give each definition in the units configuration its own id");
}

std::shared_ptr<UnitData> UnitsManager::GetUnitData(std::string_view id) const {
  if (id.empty()) return nullptr;
  const auto found = _unitsDatas.find(std::string(id));
  return found == _unitsDatas.end() ? nullptr : found->second;
}

std::vector<std::shared_ptr<UnitData>> UnitsManager::GetEnemyDatas() const { return GetUnitByType<EnemyTypeAttribute>(); }

std::vector<std::shared_ptr<UnitData>> UnitsManager::GetPlayerDatas() const { return GetUnitByType<PlayerTypeAttribute>(); }

int UnitsManager::BasicsLevelsCount() const { return _levelsCount ? _levelsCount->GetBasicsLevelsCount() : 0; }

float UnitsManager::GetEnemyMetaHealthModifier(int level) const {
  return GetEnemyMetaModifier(level, &MetaModifiers::HealthModifier);
}

float UnitsManager::GetEnemyMetaDamageModifier(int level) const {
  return GetEnemyMetaModifier(level, &MetaModifiers::DamageModifier);
}

// The member pointer selects health or damage, so both follow one rule. With 10 basic levels, a
// step of 0.2 and no table entry, level 13 gives 0.2 * 3 + 1 = 1.6.
float UnitsManager::GetEnemyMetaModifier(int level, float (MetaModifiers::*modifier)() const) const {
  if (!_unitsConfig) return 1.0f;
  const auto& table = _unitsConfig->EnemiesMetaModifiers();
  // A table entry wins on every level, including those past the basic ones.
  if (const auto entry = table.find(level); entry != table.end()) return (entry->second.*modifier)();
  const int beyondBasics = level - BasicsLevelsCount();
  if (beyondBasics < 0) {
    // The step only reaches past the basic levels; below them it would shrink the
    // multiplier towards zero or below (enemies dead at spawn, negative damage).
    if (_reportedLevels.insert(level).second)
      Engine::Log::Error("UnitsManager: level {} has no entry in the enemy multiplier table of the units "
                         "configuration; add one for every basic level. Using 1",
                         level);
    return 1.0f;
  }
  return (_unitsConfig->LoopStepModifiers().*modifier)() * static_cast<float>(beyondBasics) + 1.0f;
}

}  // namespace Implementations::Units
