#pragma once

#include <string_view>

#include "Engine/Core/Registered.h"
#include "Engine/Serialization/ISerializable.h"
#include "Merge/Basics/IMergeRequirement.h"

namespace Implementations::Merge {

/// The item must be at level "_level" (`DynamicsTag` `LevelAttribute`; an item without one fails).
class ItemLevelRequirement : public Engine::Registered<ItemLevelRequirement, Engine::ISerializable, IMergeRequirement> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Merge.ItemLevelRequirement, Game";

  ItemLevelRequirement() = default;
  explicit ItemLevelRequirement(int level) : _level(level) {}
  bool Check(const Items::Item& item) const override;
  void Serialize(Engine::JsonArchive& archive) override;

 private:
  int _level = 0;
};

}  // namespace Implementations::Merge
