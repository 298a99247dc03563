#include "Units/Basics/UnitsManager.h"

#include <stdexcept>

#include "Fundamentals/Specifics/Attributes/IdAttribute.h"
#include "Units/Specifics/Attributes/EnemyTypeAttribute.h"
#include "Units/Specifics/Attributes/PlayerTypeAttribute.h"

namespace Implementations::Units {

void UnitsManager::Construct(std::shared_ptr<UnitsConfig> unitsConfig, Levels::LevelsManager& levelsManager) {
  _unitsConfig = std::move(unitsConfig);
  _levelsManager = &levelsManager;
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

int UnitsManager::BasicsLevelsCount() const { return _levelsManager ? _levelsManager->GetBasicsLevelsCount() : 0; }

float UnitsManager::GetEnemyMetaHealthModifier(int level) const {
  if (!_unitsConfig) return 1.0f;
  const auto& table = _unitsConfig->EnemiesMetaModifiers();
  if (const auto entry = table.find(level); entry != table.end()) return entry->second.HealthModifier();
  return _unitsConfig->LoopStepModifiers().HealthModifier() * static_cast<float>(level - BasicsLevelsCount()) + 1.0f;
}

float UnitsManager::GetEnemyMetaDamageModifier(int level) const {
  if (!_unitsConfig) return 1.0f;
  const auto& table = _unitsConfig->EnemiesMetaModifiers();
  if (const auto entry = table.find(level); entry != table.end()) return entry->second.DamageModifier();
  return _unitsConfig->LoopStepModifiers().DamageModifier() * static_cast<float>(level - BasicsLevelsCount()) + 1.0f;
}

}  // namespace Implementations::Units
