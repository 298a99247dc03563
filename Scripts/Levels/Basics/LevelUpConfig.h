#pragma once

#include <map>
#include <string_view>

#include "Engine/Core/BasesOf.h"
#include "Engine/Serialization/ISerializable.h"

namespace Implementations::Levels {

/// The in-run experience table of a level: experience needed per in-run level, sorted by level.
class LevelUpConfig : public Engine::ISerializable {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Levels.LevelUpConfig, Game";
  using RegisteredBases = Engine::BasesOf<LevelUpConfig, Engine::ISerializable>;

  const std::map<int, int>& RequiredXp() const { return _requiredXP; }
  std::map<int, int>& MutableRequiredXp() { return _requiredXP; }

  void Serialize(Engine::JsonArchive& archive) override;

 private:
  std::map<int, int> _requiredXP;
};

}  // namespace Implementations::Levels
