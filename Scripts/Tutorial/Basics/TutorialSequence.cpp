/*
 * Stores the ordered step ids of one sequence and answers which step follows another.
 */
#include "Tutorial/Basics/TutorialSequence.h"

#include <algorithm>

#include "Engine/Serialization/JsonArchive.h"

namespace Implementations::Tutorial {

std::string TutorialSequence::GetNextStep(const std::string& id) const {
  auto found = std::find(_tutorialSteps.begin(), _tutorialSteps.end(), id);
  // The end test comes first, as `std::next` may not step past the end. With steps a, b, asking
  // for a gives b, and asking for b gives "".
  if (found == _tutorialSteps.end() || std::next(found) == _tutorialSteps.end()) return {};
  return *std::next(found);
}

void TutorialSequence::Serialize(Engine::JsonArchive& archive) {
  archive.Field("_id", _id);
  archive.Field("_tutorialSteps", _tutorialSteps);
  // The checks below apply to reads only.
  if (!archive.IsReading()) return;
  if (_id.empty()) archive.Fail("expected \"_id\" to name the sequence, found an empty id");
  if (_tutorialSteps.empty()) archive.Fail("expected \"_tutorialSteps\" of sequence '" + _id + "' to list a step, found none");
  for (const std::string& step : _tutorialSteps)
    if (step.empty()) archive.Fail("expected every step id of sequence '" + _id + "' to be non-empty");
}

}  // namespace Implementations::Tutorial
