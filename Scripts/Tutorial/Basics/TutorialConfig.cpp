/*
 * Holds the list of tutorial sequences and checks it, both when it is read from content and when
 * `TutorialManager` initialises.
 */
#include "Tutorial/Basics/TutorialConfig.h"

#include <set>

#include "Engine/Serialization/JsonArchive.h"

namespace Implementations::Tutorial {

std::string TutorialConfig::Validate() const {
  std::set<std::string> ids;
  // Stops at the first fault. The null test comes first because the later ones dereference the
  // sequence. Ids "a", "b", "a" fail at the third entry, where the insert finds "a" already
  // present.
  for (std::size_t i = 0; i < _tutorialSequences.size(); ++i) {
    const auto& sequence = _tutorialSequences[i];
    if (!sequence) return "tutorial sequence " + std::to_string(i) + " is null";
    if (sequence->TutorialSteps().empty()) return "tutorial sequence '" + sequence->Id() + "' has no step";
    if (!ids.insert(sequence->Id()).second) return "tutorial sequence '" + sequence->Id() + "' is listed twice";
  }
  return {};
}

void TutorialConfig::Serialize(Engine::JsonArchive& archive) {
  archive.Field("_tutorialDatabaseKey", _tutorialDatabaseKey);
  archive.Field("_tutorialSequences", _tutorialSequences);
  // Writing ends here, so only a read is checked.
  if (!archive.IsReading()) return;
  if (_tutorialDatabaseKey.empty()) archive.FailRequired("_tutorialDatabaseKey", "the save key of the passed sequences");
  if (const std::string fault = Validate(); !fault.empty()) archive.Fail("a sound tutorial configuration, but " + fault);
}

}  // namespace Implementations::Tutorial
