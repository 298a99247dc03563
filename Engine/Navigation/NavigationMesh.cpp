/*
 * Triggers the mesh build for its scene and remembers which mesh resulted, so that destruction
 * drops that one and no other.
 */
#include "Engine/Navigation/NavigationMesh.h"

#include "Engine/Core/Log.h"
#include "Engine/Navigation/NavigationSystem.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Serialization/JsonArchive.h"

namespace Engine {

void NavigationMesh::Serialize(JsonArchive& archive) { archive.Field("_settings", _settings); }

void NavigationMesh::Start() { Build(); }

bool NavigationMesh::Build() {
  NavigationSystem* system = NavigationSystem::Current();
  if (!system) {
    Log::Error("{}: building a navigation mesh needs a NavigationSystem", GetGameObject().Name());
    return false;
  }
  const bool built = system->BuildMesh(GetGameObject().GetScene(), _settings);
  // After a failed build this is 0, since the previous mesh is already gone, and `OnDestroy` then
  // clears nothing.
  _builtMesh = system->MeshId();
  if (!built)
    Log::Error("{}: the navigation mesh of scene '{}' was not built", GetGameObject().Name(),
               GetGameObject().GetScene().Name());
  return built;
}

void NavigationMesh::OnDestroy() {
  NavigationSystem* system = NavigationSystem::Current();
  // If this component built mesh 3 and another has since built mesh 4, mesh 4 stays.
  if (system && _builtMesh != 0 && system->MeshId() == _builtMesh) system->ClearMesh();
}

}  // namespace Engine
