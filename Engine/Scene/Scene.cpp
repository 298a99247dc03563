/*
 * Lists a scene's live roots and finds objects by path; destroyed roots stay in the list until the
 * flush, so both skip them.
 */
#include "Engine/Scene/Scene.h"

#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"

namespace Engine {

Scene::Scene(ConstructKey, SceneManager& manager, std::string name, SceneHandle handle)
    : _manager(&manager), _name(std::move(name)), _handle(handle) {}

Scene::~Scene() = default;

std::vector<GameObject*> Scene::Roots() const {
  std::vector<GameObject*> roots;
  for (const auto& root : _roots)
    if (!root->IsDestroyed()) roots.push_back(root.get());
  return roots;
}

// For "Level/Spawn/A" the root "Level" is matched here and its transform looks up "Spawn/A". The
// first live root of that name decides; later ones are not tried.
GameObject* Scene::Find(std::string_view path) const {
  const auto slash = path.find('/');
  const std::string_view name = path.substr(0, slash);
  for (const auto& root : _roots) {
    if (root->IsDestroyed() || root->Name() != name) continue;
    if (slash == std::string_view::npos) return root.get();
    Transform* found = root->GetTransform().Find(path.substr(slash + 1));
    return found ? &found->GetGameObject() : nullptr;
  }
  return nullptr;
}

}  // namespace Engine
