#pragma once

#include <memory>
#include <string_view>

#include "Conditions/Basics/Condition.h"
#include "Fundamentals/Basics/Cloneable.h"
#include "Fundamentals/Basics/IAttributable.h"

namespace Implementations::Quests {

/// A condition carried as an attribute ("_value"). Attributes compare by identity, so one
/// tag list holds several of one class. Its copy holds the same condition object; the
/// activation and completion kinds copy the condition itself.
class ConditionAttribute
    : public Fundamentals::Cloneable<ConditionAttribute, Fundamentals::IAttribute, Fundamentals::ClassEquality::Inherited> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Quests.ConditionAttribute, Game";

  ConditionAttribute() = default;
  explicit ConditionAttribute(std::shared_ptr<Conditions::Condition> condition) : _value(std::move(condition)) {}

  const std::shared_ptr<Conditions::Condition>& Value() const { return _value; }
  /// Takes the condition of another condition attribute (of any of the three classes) and raises `OnChanged`.
  void SetInstance(const Fundamentals::IAttribute* attribute) override;
  /// Reads or writes "_value".
  void Serialize(Engine::JsonArchive& archive) override;

  /// Appends `attribute` under `StaticsTag` of `owner`, beside any others of its class
  /// (`AddAttribute` would merge it into the first one of its class).
  static void AppendTo(Fundamentals::IAttributable& owner, std::shared_ptr<ConditionAttribute> attribute);

 protected:
  void SetValue(std::shared_ptr<Conditions::Condition> condition) { _value = std::move(condition); }

 private:
  std::shared_ptr<Conditions::Condition> _value;
};

}  // namespace Implementations::Quests
