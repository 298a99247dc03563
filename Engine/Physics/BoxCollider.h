#pragma once

#include <string_view>

#include "Engine/Physics/Collider.h"

#include "Engine/Core/Registered.h"

namespace Engine {

/// A box collider. Content: "_size" (metres, whole edge lengths), with the collider fields.
class BoxCollider : public Engine::Registered<BoxCollider, Collider> {
 public:
  static constexpr std::string_view kTypeName = "Engine.BoxCollider, Engine";

  glm::vec3 Size() const { return _size; }
  /// Whole edge lengths in metres, each above 0.
  void SetSize(glm::vec3 size);

  void Serialize(JsonArchive& archive) override;

 protected:
  ShapeDef Shape() const override;

 private:
  glm::vec3 _size{1.0f};
};

}  // namespace Engine
