/*
 * Writes a list of anchored y values in one pass; Execute and Interrupt both go through Apply, and
 * _isExecuted lets only the first successful call do the work.
 */
#include "UI/Specifics/Behaviours/SetButtonContentPositionBehaviour.h"

#include "Engine/Content/ObjectReferences.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Engine/UI/RectTransform.h"
#include "UI/Basics/BehaviourLists.h"

namespace Implementations::UI {

void SetButtonContentPositionBehaviour::Apply() {
  for (auto& [handle, value] : _values) {
    Engine::RectTransform* target = handle.Get();
    if (target == nullptr) ThrowMissingTarget("SetButtonContentPositionBehaviour", "_positionValue");
    // The setter takes both coordinates, so x is read back: (30, 5) with value 12 becomes (30,
    // 12).
    target->SetAnchoredPosition({target->AnchoredPosition().x, value});
  }
  _isExecuted = true;
}

Engine::Task<> SetButtonContentPositionBehaviour::Execute() {
  if (!_isExecuted) Apply();
  co_return;
}

void SetButtonContentPositionBehaviour::Interrupt() {
  if (!_isExecuted) Apply();
}

void SetButtonContentPositionBehaviour::Serialize(Engine::JsonArchive& archive) { archive.Field("_positionValue", _values); }

}  // namespace Implementations::UI
