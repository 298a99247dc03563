/*
 * Assigns sprite keys to a list of images in one pass, through an Apply shared by Execute and
 * Interrupt and guarded by _isExecuted.
 */
#include "UI/Specifics/Behaviours/SetImagesSpriteBehaviour.h"

#include "Engine/Content/ObjectReferences.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Engine/UI/Image.h"
#include "UI/Basics/BehaviourLists.h"

namespace Implementations::UI {

void SetImagesSpriteBehaviour::Apply() {
  for (auto& [handle, value] : _values) {
    Engine::Image* target = handle.Get();
    if (target == nullptr) ThrowMissingTarget("SetImagesSpriteBehaviour", "_imagesSprite");
    target->SetSprite(value);
  }
  // Reached only when every entry resolved; after a missing image the step still counts as not
  // executed, though earlier sprites are set.
  _isExecuted = true;
}

Engine::Task<> SetImagesSpriteBehaviour::Execute() {
  if (!_isExecuted) Apply();
  co_return;
}

void SetImagesSpriteBehaviour::Interrupt() {
  if (!_isExecuted) Apply();
}

void SetImagesSpriteBehaviour::Serialize(Engine::JsonArchive& archive) { archive.Field("_imagesSprite", _values); }

}  // namespace Implementations::UI
