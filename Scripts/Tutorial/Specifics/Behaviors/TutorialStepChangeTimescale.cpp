/*
 * Sets the global time scale to one fixed value when a step begins and to another when it ends.
 */
#include "Tutorial/Specifics/Behaviors/TutorialStepChangeTimescale.h"

#include "Engine/Content/ObjectReferences.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Engine/Time/Time.h"

namespace Implementations::Tutorial {

void TutorialStepChangeTimescale::Activate() { Engine::Time::SetTimeScale(_activateTimescale); }

// Writes the authored value, not the scale found at activation: with 0 and 1 authored, a game at
// 0.5 stops, then resumes at 1. Release comes through here too.
void TutorialStepChangeTimescale::Deactivate() { Engine::Time::SetTimeScale(_deactivateTimescale); }

void TutorialStepChangeTimescale::Serialize(Engine::JsonArchive& archive) {
  archive.Field("_activateTimescale", _activateTimescale);
  archive.Field("_deactivateTimescale", _deactivateTimescale);
  // Checked only after both fields are read, so either one can fail it; 0 passes and stops time.
  if (archive.IsReading() && (_activateTimescale < 0.0f || _deactivateTimescale < 0.0f))
    archive.Fail("a time scale of 0 or more");
}

}  // namespace Implementations::Tutorial
