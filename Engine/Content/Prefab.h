#pragma once

#include <string_view>

#include "Engine/Core/Registered.h"
#include "Engine/Scene/ObjectHandle.h"
#include "Engine/Serialization/ISerializable.h"

namespace Engine {

class GameObject;
class Transform;

/// An object tree authored as content: {"$type": "Engine.Prefab, Engine",
/// "root": {object}}. Reading builds the tree once as a template that lives in
/// no loaded scene and never wakes; `SceneManager::Instantiate` copies it.
/// Dropping the prefab destroys the template.
class Prefab : public Engine::Registered<Prefab, ISerializable> {
 public:
  static constexpr std::string_view kTypeName = "Engine.Prefab, Engine";

  Prefab() = default;
  ~Prefab() override;
  Prefab(const Prefab&) = delete;
  Prefab& operator=(const Prefab&) = delete;

  /// The template's root, or null when none was read.
  GameObject* Root() const { return _root.Get(); }
  /// Copies the template under `parent`, or as a root of the active scene (see
  /// `SceneManager::Instantiate`). Throws `ContentError` when the prefab holds no object.
  GameObject& Instantiate(Transform* parent = nullptr) const;

  /// Reads the template from content (it needs a content context), or writes it.
  void Serialize(JsonArchive& archive) override;

 private:
  ObjectHandle _root;
};

}  // namespace Engine
