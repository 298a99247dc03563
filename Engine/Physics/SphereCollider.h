#pragma once

#include "Engine/Physics/Collider.h"

namespace Engine {

/// A sphere collider. Content: "_radius" (metres), with the collider fields. Under
/// a non-uniform scale the radius takes the largest component.
class SphereCollider : public Collider {
 public:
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
