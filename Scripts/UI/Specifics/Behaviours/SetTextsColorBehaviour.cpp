/*
 * Colours a list of texts in one synchronous pass; Execute and Interrupt share Apply, and
 * _isExecuted keeps the second caller from repeating it.
 */
#include "UI/Specifics/Behaviours/SetTextsColorBehaviour.h"

#include "Engine/Content/ObjectReferences.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Engine/UI/Text.h"
#include "UI/Basics/BehaviourLists.h"

namespace Implementations::UI {

void SetTextsColorBehaviour::Apply() {
  for (auto& [handle, value] : _values) {
    Engine::Text* target = handle.Get();
    // Entries before the missing one keep their new colour, and _isExecuted stays false, so a
    // later call starts again from the first entry.
    if (target == nullptr) ThrowMissingTarget("SetTextsColorBehaviour", "_textsColor");
    target->SetColor(value);
  }
  _isExecuted = true;
}

Engine::Task<> SetTextsColorBehaviour::Execute() {
  if (!_isExecuted) Apply();
  co_return;
}

void SetTextsColorBehaviour::Interrupt() {
  if (!_isExecuted) Apply();
}

void SetTextsColorBehaviour::Serialize(Engine::JsonArchive& archive) { archive.Field("_textsColor", _values); }

}  // namespace Implementations::UI
