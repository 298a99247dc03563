/*
 * Switches an animator between two named states, enabling it to start the effect and disabling it
 * after the return to the default. Without an animator both calls do nothing.
 */
#include "UI/Specifics/Effects/FloatingButtonAnimationController.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Content/ObjectReferences.h"
#include "Engine/Serialization/JsonArchive.h"

namespace Implementations::UI {

void FloatingButtonAnimationController::StartEffect() {
  Engine::Animator* animator = _animator.Get();
  if (animator == nullptr) return;
  // `StopEffect` leaves the animator disabled, so it is enabled before anything is played.
  animator->SetEnabled(true);
  animator->Advance(0.0f);
  animator->Play(_animationName, 0, 0.0f);
}

void FloatingButtonAnimationController::StopEffect() {
  Engine::Animator* animator = _animator.Get();
  if (animator == nullptr) return;
  // The default state is requested while the animator is still enabled.
  animator->Play(_defaultAnimation, 0, 0.0f);
  animator->SetEnabled(false);
}

void FloatingButtonAnimationController::Serialize(Engine::JsonArchive& archive) {
  archive.Field("_animator", _animator);
  archive.Field("_animationName", _animationName);
  archive.Field("_defaultAnimation", _defaultAnimation);
}

}  // namespace Implementations::UI
