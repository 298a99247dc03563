/*
 * Implements a level step that switches a configured list of scene objects on or off, all within
 * one call and without waiting.
 */
#include "Gameplay/Specifics/Behaviours/ActivateSceneObjectsBehaviour.h"

#include "Engine/Content/ObjectReferences.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Serialization/JsonArchive.h"

namespace Implementations::Gameplay {

Engine::Task<bool> ActivateSceneObjectsBehaviour::Execute(Engine::CancellationToken) {
  for (const Engine::ObjectHandle& handle : _sceneObjects) {
    // A handle that yields no object is skipped, and the step still returns true, as it does for
    // an empty list.
    if (Engine::GameObject* object = handle.Get()) object->SetActive(_activate);
  }
  co_return true;
}

void ActivateSceneObjectsBehaviour::Serialize(Engine::JsonArchive& archive) {
  // These strings are the keys of the serialized data, so renaming one means changing the stored
  // content too.
  archive.Field("_activate", _activate);
  archive.Field("_sceneObjects", _sceneObjects);
}

}  // namespace Implementations::Gameplay
