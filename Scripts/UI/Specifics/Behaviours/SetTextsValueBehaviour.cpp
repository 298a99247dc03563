/*
 * Writes mapped strings to a list of texts in one pass, started by Execute or Interrupt, whichever
 * comes first while _isExecuted is false.
 */
#include "UI/Specifics/Behaviours/SetTextsValueBehaviour.h"

#include "Engine/Content/ObjectReferences.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Engine/UI/Text.h"
#include "UI/Basics/BehaviourLists.h"

namespace Implementations::UI {

void SetTextsValueBehaviour::Apply() {
  // Entries are applied in turn, so if a text appears twice, first with "A" and then with "B", it
  // ends up showing "B".
  for (auto& [handle, value] : _values) {
    Engine::Text* target = handle.Get();
    if (target == nullptr) ThrowMissingTarget("SetTextsValueBehaviour", "_textsValue");
    target->SetText(value);
  }
  _isExecuted = true;
}

Engine::Task<> SetTextsValueBehaviour::Execute() {
  if (!_isExecuted) Apply();
  co_return;
}

void SetTextsValueBehaviour::Interrupt() {
  if (!_isExecuted) Apply();
}

void SetTextsValueBehaviour::Serialize(Engine::JsonArchive& archive) { archive.Field("_textsValue", _values); }

}  // namespace Implementations::UI
