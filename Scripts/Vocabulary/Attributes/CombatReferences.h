#pragma once

#include <memory>
#include <string_view>

#include "Engine/Scene/Component.h"
#include "Engine/Scene/ComponentHandle.h"
#include "Fundamentals/Basics/AttributableContainer.h"
#include "Vocabulary/Attributes/AttributeKinds.h"

namespace Implementations::Combat {

/// Who fired a projectile (`VariablesTag`) or dealt a hit (`DynamicsTag` of an
/// attack record): the attacker's own combat-target component. No saved member.
class AttackerAttribute : public GameplayVariable<AttackerAttribute, Engine::ComponentHandle<Engine::Component>> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Combat.AttackerAttribute, Game";

  void Serialize(Engine::JsonArchive&) override {}
};

/// Under `VariablesTag` of units: the last hit the unit took. The record is shared
/// with every copy, never duplicated, and not saved.
class LastAttackAttribute
    : public GameplayVariable<LastAttackAttribute, std::shared_ptr<Fundamentals::AttributableContainer>> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Combat.LastAttackAttribute, Game";

  void Serialize(Engine::JsonArchive&) override {}
};

}  // namespace Implementations::Combat
