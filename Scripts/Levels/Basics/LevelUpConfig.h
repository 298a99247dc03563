#pragma once

#include <map>
#include <string_view>

#include "Engine/Serialization/ISerializable.h"

#include "Engine/Core/Registered.h"

namespace Implementations::Levels {

/// The in-run experience table of a level: experience needed per in-run level, sorted by level.
class LevelUpConfig : public Engine::Registered<LevelUpConfig, Engine::ISerializable> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Levels.LevelUpConfig, Game";

  const std::map<int, int>& RequiredXp() const { return _requiredXP; }
  std::map<int, int>& MutableRequiredXp() { return _requiredXP; }

  void Serialize(Engine::JsonArchive& archive) override;

 private:
  std::map<int, int> _requiredXP;
};

}  // namespace Implementations::Levels
