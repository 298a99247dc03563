#pragma once

#include <string_view>

#include "Engine/Physics/Collider.h"

#include "Engine/Core/Registered.h"

namespace Engine {

/// A capsule standing along the object's Y axis. Content: "_radius" and "_height"
/// (metres, end to end with the caps), with the collider fields.
class CapsuleCollider : public Engine::Registered<CapsuleCollider, Collider> {
 public:
  static constexpr std::string_view kTypeName = "Engine.CapsuleCollider, Engine";

  float Radius() const { return _radius; }
  void SetRadius(float radius);
  float Height() const { return _height; }
  void SetHeight(float height);

  void Serialize(JsonArchive& archive) override;

 protected:
  ShapeDef Shape() const override;

 private:
  float _radius = 0.5f;
  float _height = 2.0f;
};

}  // namespace Engine
