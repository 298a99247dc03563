/*
 * Applies one stored active state to one object, at most once until _isExecuted is cleared;
 * Execute has no suspension point, so the change is made in a single pass.
 */
#include "UI/Specifics/Behaviours/SetActiveBehaviour.h"

#include "Engine/Content/ObjectReferences.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Serialization/JsonArchive.h"
#include "UI/Basics/BehaviourLists.h"

namespace Implementations::UI {

Engine::Task<> SetActiveBehaviour::Execute() {
  if (_isExecuted) co_return;
  Engine::GameObject* object = _gameObject.Get();
  if (object == nullptr) ThrowMissingTarget("SetActiveBehaviour", "_gameObject");
  object->SetActive(_state);
  // Set last, so a missing object does not count as executed.
  _isExecuted = true;
}

void SetActiveBehaviour::Serialize(Engine::JsonArchive& archive) {
  archive.Field("_gameObject", _gameObject);
  archive.Field("_state", _state);
}

}  // namespace Implementations::UI
