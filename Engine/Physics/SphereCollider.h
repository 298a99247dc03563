#pragma once

#include <string_view>

#include "Engine/Physics/Collider.h"

#include "Engine/Core/Registered.h"

namespace Engine {

/// A sphere collider. Content: "_radius" (metres), with the collider fields. Under
/// a non-uniform scale the radius takes the largest component.
class SphereCollider : public Engine::Registered<SphereCollider, Collider> {
 public:
  static constexpr std::string_view kTypeName = "Engine.SphereCollider, Engine";

  float Radius() const { return _radius; }
  /// Metres, above 0.
  void SetRadius(float radius);

  void Serialize(JsonArchive& archive) override;

 protected:
  ShapeDef Shape() const override;

 private:
  float _radius = 0.5f;
};

}  // namespace Engine
