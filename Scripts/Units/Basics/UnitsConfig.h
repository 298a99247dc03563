/*
 * Holds unit definitions and enemy multipliers as plain data, filled by Serialize or through the
 * mutable accessors. Choosing the multipliers for a level is left to the caller, since nothing
 * here combines the table with the step.
 */
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "Engine/Core/Registered.h"
#include "Engine/Serialization/ISerializable.h"
#include "Units/Basics/MetaModifiers.h"
#include "Units/Basics/UnitData.h"

namespace Implementations::Units {

/// The unit definitions of the game and the enemy multipliers per level.
class UnitsConfig : public Engine::Registered<UnitsConfig, Engine::ISerializable> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Units.UnitsConfig, Game";

  const std::vector<std::shared_ptr<UnitData>>& PlayerUnitsData() const { return _playerUnitsData; }
  const std::vector<std::shared_ptr<UnitData>>& EnemyUnitsData() const { return _enemyUnitsData; }
  /// The per-level step of the multipliers beyond the table.
  const MetaModifiers& LoopStepModifiers() const { return _loopStepModifiers; }
  /// Explicit multipliers by level number.
  const std::map<std::int32_t, MetaModifiers>& EnemiesMetaModifiers() const { return _enemiesMetaModifiers; }

  void Serialize(Engine::JsonArchive& archive) override;

  // Authoring and tests.
  std::vector<std::shared_ptr<UnitData>>& PlayerUnitsData() { return _playerUnitsData; }
  // On a non-const config this overload is chosen over the read-only one, and changes go straight
  // into the stored list.
  std::vector<std::shared_ptr<UnitData>>& EnemyUnitsData() { return _enemyUnitsData; }
  void SetLoopStepModifiers(MetaModifiers modifiers) { _loopStepModifiers = modifiers; }
  // Indexing this map with a missing level inserts multipliers of zero; use find to look a level
  // up.
  std::map<std::int32_t, MetaModifiers>& EnemiesMetaModifiers() { return _enemiesMetaModifiers; }

 private:
  // The pointers are shared, so copying the config copies the lists but not the definitions.
  std::vector<std::shared_ptr<UnitData>> _playerUnitsData;
  std::vector<std::shared_ptr<UnitData>> _enemyUnitsData;
  MetaModifiers _loopStepModifiers;
  std::map<std::int32_t, MetaModifiers> _enemiesMetaModifiers;
};

}  // namespace Implementations::Units
