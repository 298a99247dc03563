#pragma once

#include <memory>
#include <string_view>

#include "Conditions/Basics/Condition.h"
#include "Engine/Core/Registered.h"
#include "Engine/Injection/Injectable.h"

namespace Implementations::Levels {
class LevelsManager;
}

namespace Implementations::Conditions {

/// Holds while the current level is "_level". It listens to nothing: it is tested at its
/// initialise and whenever a composite parent asks. A copy carries the level.
class CurrentLevelCondition final : public Engine::Registered<CurrentLevelCondition, Condition>,
                                    public Engine::Injectable<CurrentLevelCondition> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Conditions.CurrentLevelCondition, Game";

  CurrentLevelCondition() = default;
  explicit CurrentLevelCondition(int level) : _level(level) {}

  void Construct(Levels::LevelsManager& levelsManager) { _levelsManager = &levelsManager; }
  bool IsSatisfying() const override;
  std::shared_ptr<Condition> CopyInstance() const override;
  void Serialize(Engine::JsonArchive& archive) override;

 private:
  int _level = 0;
  Levels::LevelsManager* _levelsManager = nullptr;
};

}  // namespace Implementations::Conditions
