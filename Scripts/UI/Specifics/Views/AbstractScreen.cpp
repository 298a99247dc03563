/*
 * Each call only fires an animator trigger and returns; the end of the clip comes back later
 * through the two handlers in the class, which raise OnDisplay or OnHide.
 */
#include "UI/Specifics/Views/AbstractScreen.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Content/ObjectReferences.h"
#include "Engine/Serialization/JsonArchive.h"

namespace Implementations::UI {

void AbstractScreen::Display() {
  if (Engine::Animator* animator = _animator.Get()) animator->SetTrigger(_displayAnimationKey);
}

void AbstractScreen::Hide() {
  if (Engine::Animator* animator = _animator.Get()) animator->SetTrigger(_hideAnimationKey);
}

// The keys are content names, so renaming a member must leave its string as it is.
void AbstractScreen::Serialize(Engine::JsonArchive& archive) {
  UiElement::Serialize(archive);
  archive.Field("_animator", _animator);
  archive.Field("_displayAnimationKey", _displayAnimationKey);
  archive.Field("_hideAnimationKey", _hideAnimationKey);
}

}  // namespace Implementations::UI
