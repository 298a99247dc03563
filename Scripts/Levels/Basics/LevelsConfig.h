#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "Engine/Core/Registered.h"
#include "Engine/Serialization/ISerializable.h"
#include "Levels/Basics/LevelData.h"

namespace Implementations::Levels {

/// The level tables: basic levels by number, then loop levels that repeat for ever.
class LevelsConfig : public Engine::Registered<LevelsConfig, Engine::ISerializable> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Levels.LevelsConfig, Game";

  const std::string& LevelsDatabaseKey() const { return _levelsDatabaseKey; }
  int BasicsLevelsCount() const { return static_cast<int>(_basicsLevelsDatas.size()); }
  int LoopsLevelsCount() const { return static_cast<int>(_loopsLevelsDatas.size()); }

  /// The level of a number: a basic level, else the loop level it maps to, else null.
  std::shared_ptr<LevelData> GetLevelData(int id) const;

  /// Reads or writes the tables; a read fails with file and path without a
  /// non-empty "_levelsDatabaseKey" or with a null level in a table.
  void Serialize(Engine::JsonArchive& archive) override;

  // Authoring and tests.
  void SetLevelsDatabaseKey(std::string key) { _levelsDatabaseKey = std::move(key); }
  std::map<int, std::shared_ptr<LevelData>>& BasicsLevelsDatas() { return _basicsLevelsDatas; }
  std::map<int, std::shared_ptr<LevelData>>& LoopsLevelsDatas() { return _loopsLevelsDatas; }

 private:
  std::string _levelsDatabaseKey;
  std::map<int, std::shared_ptr<LevelData>> _basicsLevelsDatas;
  std::map<int, std::shared_ptr<LevelData>> _loopsLevelsDatas;
};

}  // namespace Implementations::Levels
