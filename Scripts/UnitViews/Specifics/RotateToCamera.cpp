#include "UnitViews/Specifics/RotateToCamera.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>
#include <vector>

#include "Engine/Rendering/Camera.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Serialization/JsonArchive.h"

namespace Implementations::UnitViews {

namespace {
// The main camera of the loaded scenes of `scenes`, the view's own scene manager.
Engine::Camera* FindMainCamera(const Engine::SceneManager& scenes) {
  // The enabled cameras of the loaded scenes answer at once unless two share the lowest depth,
  // when the first in tree order wins: many views enable each frame among a large crowd.
  const std::vector<Engine::Scene*> loaded = scenes.LoadedScenes();
  Engine::Camera* lowest = nullptr;
  bool tie = false;
  for (Engine::Camera* camera : Engine::Camera::EnabledCameras()) {
    if (!camera->IsActiveAndEnabled() ||
        std::find(loaded.begin(), loaded.end(), &camera->GetGameObject().GetScene()) == loaded.end())
      continue;
    if (lowest == nullptr || camera->Depth() < lowest->Depth()) {
      lowest = camera;
      tie = false;
    } else if (camera->Depth() == lowest->Depth()) {
      tie = true;
    }
  }
  if (!tie) return lowest;
  Engine::Camera* best = nullptr;
  for (Engine::Scene* scene : scenes.LoadedScenes())
    for (Engine::GameObject* root : scene->Roots())
      for (Engine::Camera* camera : root->GetComponentsInChildren<Engine::Camera>())
        if (camera->IsActiveAndEnabled() && (best == nullptr || camera->Depth() < best->Depth())) best = camera;
  return best;
}
}  // namespace

void RotateToCamera::SetCamera(Engine::Camera* camera) { _camera = Engine::ComponentHandle<Engine::Camera>(camera); }

void RotateToCamera::OnEnable() {
  if (_camera.Get() == nullptr) SetCamera(FindMainCamera(GetGameObject().Manager()));
  Rotate();
}

void RotateToCamera::LateUpdate() { Rotate(); }

void RotateToCamera::Rotate() {
  const Engine::Camera* camera = _camera.Get();
  if (camera == nullptr) return;
  const glm::vec3 forward = camera->GetTransform().Forward();
  glm::quat facing = glm::quatLookAtLH(forward, glm::vec3(0.0f, 1.0f, 0.0f));
  if (FreezeRotationZ) {
    const glm::vec3 euler = glm::eulerAngles(facing);
    facing = glm::quat(glm::vec3(euler.x, euler.y, 0.0f));
  }
  GetGameObject().GetTransform().SetRotation(facing * glm::quat(glm::radians(OffsetRotation)));
}

void RotateToCamera::Serialize(Engine::JsonArchive& archive) {
  archive.Field("OffsetRotation", OffsetRotation);
  archive.Field("FreezeRotationZ", FreezeRotationZ);
}

}  // namespace Implementations::UnitViews
