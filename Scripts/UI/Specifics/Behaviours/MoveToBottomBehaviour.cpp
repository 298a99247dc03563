/*
 * Reorders a transform among its siblings and can undo it. Activate records the old place in
 * _previousIndex and Deactivate reads it back, so Activate has to come first.
 */
#include "UI/Specifics/Behaviours/MoveToBottomBehaviour.h"

#include "Engine/Content/ObjectReferences.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Serialization/JsonArchive.h"

namespace Implementations::UI {

void MoveToBottomBehaviour::Activate() {
  Engine::Transform* target = _target.Get();
  if (target == nullptr || target->Parent() == nullptr) return;
  // Must be read before the move; afterwards it would give the last place.
  _previousIndex = target->SiblingIndex();
  target->SetAsLastSibling();
}

void MoveToBottomBehaviour::Deactivate() {
  if (!_resetOnDisable) return;
  if (Engine::Transform* target = _target.Get()) target->SetSiblingIndex(_previousIndex);
}

void MoveToBottomBehaviour::Serialize(Engine::JsonArchive& archive) {
  archive.Field("_target", _target);
  archive.Field("_resetOnDisable", _resetOnDisable);
}

}  // namespace Implementations::UI
