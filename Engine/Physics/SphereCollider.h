#pragma once

#include <string_view>

#include "Engine/Core/BasesOf.h"
#include "Engine/Physics/Collider.h"

namespace Engine {

/// A sphere collider. Content: "_radius" (metres), with the collider fields. Under
/// a non-uniform scale the radius takes the largest component.
class SphereCollider : public Collider {
 public:
  static constexpr std::string_view kTypeName = "Engine.SphereCollider, Engine";
  using RegisteredBases = BasesOf<SphereCollider, Collider>;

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
