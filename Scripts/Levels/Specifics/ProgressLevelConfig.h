#pragma once

#include <map>
#include <string>
#include <string_view>

#include "Engine/Serialization/ISerializable.h"

#include "Engine/Core/Registered.h"

namespace Implementations::Levels {

/// Where the progress records are saved and the waves and kills a new record starts with.
class ProgressLevelConfig : public Engine::Registered<ProgressLevelConfig, Engine::ISerializable> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Levels.ProgressLevelConfig, Game";

  const std::string& LevelProgressKey() const { return _levelProgressKey; }
  /// The seeded best waves of a level, 0 when none is set.
  int GetWavesCounts(int level) const;
  /// The seeded best kills of a level, 0 when none is set.
  int GetKillsCounts(int level) const;

  void SetLevelProgressKey(std::string key) { _levelProgressKey = std::move(key); }
  std::map<int, int>& BasicLevelsWaves() { return _basicLevelsWaves; }
  std::map<int, int>& BasicLevelsKills() { return _basicLevelsKills; }

  /// Reads or writes "_levelProgressKey", "_basicLevelsWaves" and "_basicLevelsKills";
  /// a read fails with file and path without a non-empty key.
  void Serialize(Engine::JsonArchive& archive) override;

 private:
  std::string _levelProgressKey;
  std::map<int, int> _basicLevelsWaves;
  std::map<int, int> _basicLevelsKills;
};

}  // namespace Implementations::Levels
