/*
 * Picks a random run variant for an animator whenever the component is enabled.
 */
#include "Units/Specifics/Controllers/RandomRunAnimController.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Content/ObjectReferences.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Serialization/JsonArchive.h"

namespace Implementations::AI {

// Only stores the values; the parameter is written at the next enable.
void RandomRunAnimController::Configure(Engine::Animator* animator, int maxValue) {
  _animationsController = Engine::ComponentHandle<Engine::Animator>(animator);
  _maxValue = maxValue;
}

void RandomRunAnimController::OnEnable() {
  Engine::Animator* animator = _animationsController.Get();
  if (animator == nullptr) {
    Engine::Log::Warning("{}: no run variant, \"_animationsController\" names no animator", GetGameObject().Name());
    return;
  }
  // The cast selects the float draw, so fractions occur: a _maxValue of 3 can give 1.7. With the
  // default of 0 the variant stays 0.
  animator->SetFloat("MoveVariant", Engine::Random::Range(0.0f, static_cast<float>(_maxValue)));
}

void RandomRunAnimController::Serialize(Engine::JsonArchive& archive) {
  archive.Field("_animationsController", _animationsController);
  archive.Field("_maxValue", _maxValue);
}

}  // namespace Implementations::AI
