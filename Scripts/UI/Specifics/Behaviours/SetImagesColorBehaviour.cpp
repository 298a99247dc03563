/*
 * Colours a list of images in one pass, from whichever of Execute and Interrupt comes first;
 * _isExecuted stops the other.
 */
#include "UI/Specifics/Behaviours/SetImagesColorBehaviour.h"

#include "Engine/Content/ObjectReferences.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Engine/UI/Image.h"
#include "UI/Basics/BehaviourLists.h"

namespace Implementations::UI {

void SetImagesColorBehaviour::Apply() {
  // Follows list order, so an image listed twice ends with its later colour. A missing image stops
  // the loop with earlier ones already coloured.
  for (auto& [handle, value] : _values) {
    Engine::Image* target = handle.Get();
    if (target == nullptr) ThrowMissingTarget("SetImagesColorBehaviour", "_imagesColor");
    target->SetColor(value);
  }
  _isExecuted = true;
}

Engine::Task<> SetImagesColorBehaviour::Execute() {
  if (!_isExecuted) Apply();
  co_return;
}

void SetImagesColorBehaviour::Interrupt() {
  if (!_isExecuted) Apply();
}

void SetImagesColorBehaviour::Serialize(Engine::JsonArchive& archive) { archive.Field("_imagesColor", _values); }

}  // namespace Implementations::UI
