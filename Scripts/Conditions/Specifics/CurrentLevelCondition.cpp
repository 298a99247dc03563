/*
 * Compares the manager's current level with an authored one each time it is asked, keeping no
 * result of its own.
 */
#include "Conditions/Specifics/CurrentLevelCondition.h"

#include "Engine/Serialization/JsonArchive.h"
#include "Levels/Basics/LevelsManager.h"

namespace Implementations::Conditions {

// Needs an exact match: a level of 3 holds at 3 but not at 4. It is false until a manager is
// injected.
bool CurrentLevelCondition::IsSatisfying() const { return _levelsManager && _levelsManager->CurrentLevel() == _level; }

std::shared_ptr<Condition> CurrentLevelCondition::CopyInstance() const {
  auto copy = std::make_shared<CurrentLevelCondition>(_level);
  CopyFlagsTo(*copy);
  return copy;
}

void CurrentLevelCondition::Serialize(Engine::JsonArchive& archive) {
  Condition::Serialize(archive);
  archive.Field("_level", _level);
}

}  // namespace Implementations::Conditions
