#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "Fundamentals/Specifics/Tags/AttributeModelTags.h"
#include "Units/Basics/UnitsConfig.h"
#include "Vocabulary/Interfaces/IBasicLevelsCount.h"

namespace Implementations::Units {

/// The run's registry of unit definitions by id and the enemy multipliers per level.
/// Its tables are built once, in `Construct`, and never change.
class UnitsManager {
 public:
  /// Registers every enemy definition, then every player definition, under its id;
  /// null entries and definitions without an id are skipped. Two definitions with
  /// one id throw `std::invalid_argument` naming the id.
  void Construct(std::shared_ptr<UnitsConfig> unitsConfig, Rewards::IBasicLevelsCount& levelsCount);

  /// The definition with that id; null for an empty or unregistered id.
  std::shared_ptr<UnitData> GetUnitData(std::string_view id) const;

  /// The definitions marked as enemies (elites included): enemy list first, then player list.
  std::vector<std::shared_ptr<UnitData>> GetEnemyDatas() const;
  /// The definitions marked as the player's: enemy list first, then player list.
  std::vector<std::shared_ptr<UnitData>> GetPlayerDatas() const;

  /// The health multiplier of enemies on a level: the table entry, else
  /// step x (level - basic levels) + 1 beyond the basic levels. A basic level
  /// without an entry is a configuration error: logged once per level, 1 is used.
  float GetEnemyMetaHealthModifier(int level) const;
  /// The damage multiplier, computed as the health one.
  float GetEnemyMetaDamageModifier(int level) const;

  /// Every definition holding T under `StaticsTag`, enemy list first, then player list.
  template <class T>
  std::vector<std::shared_ptr<UnitData>> GetUnitByType() const {
    std::vector<std::shared_ptr<UnitData>> result;
    if (!_unitsConfig) return result;
    for (const auto* list : {&_unitsConfig->EnemyUnitsData(), &_unitsConfig->PlayerUnitsData()})
      for (const auto& data : *list)
        if (data && data->template ContainAttribute<Fundamentals::StaticsTag, T>()) result.push_back(data);
    return result;
  }

 private:
  void Register(const std::shared_ptr<UnitData>& data);
  int BasicsLevelsCount() const;
  float GetEnemyMetaModifier(int level, float (MetaModifiers::*modifier)() const) const;

  std::shared_ptr<UnitsConfig> _unitsConfig;
  Rewards::IBasicLevelsCount* _levelsCount = nullptr;  // the game's basic-levels count, set by Construct
  std::unordered_map<std::string, std::shared_ptr<UnitData>> _unitsDatas;
  mutable std::unordered_set<int> _reportedLevels;  // levels whose missing table entry was logged
};

}  // namespace Implementations::Units
