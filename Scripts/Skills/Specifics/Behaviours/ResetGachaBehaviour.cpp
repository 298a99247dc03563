/*
 * Resets the merges and then has the skills controller apply what is held. The order matters:
 * `ApplyInitialSkills` reads the current levels from the same merge manager, so applying first
 * would use the previous run's merges.
 */
#include "Skills/Specifics/Behaviours/ResetGachaBehaviour.h"

#include "Engine/Content/ObjectReferences.h"
#include "Engine/Core/Log.h"
#include "Engine/Serialization/JsonArchive.h"

namespace Implementations::Skills {

Engine::Task<bool> ResetGachaBehaviour::Execute(Engine::CancellationToken) {
  if (_upgradeGameplayManager != nullptr) _upgradeGameplayManager->ResetMerges();
  if (SkillsController* controller = _skillsController.Get())
    controller->ApplyInitialSkills();
  else
    Engine::Log::Error(
        "ResetGachaBehaviour: \"_skillsController\" names no skills controller; the starting skills are not applied");
  // Skills are applied in detached tasks, so units may still be spawning at this point.
  co_return true;
}

void ResetGachaBehaviour::Serialize(Engine::JsonArchive& archive) {
  archive.Field("_skillsController", _skillsController);
}

}  // namespace Implementations::Skills
