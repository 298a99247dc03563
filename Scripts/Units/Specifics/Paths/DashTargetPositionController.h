#pragma once

#include <glm/vec2.hpp>
#include <string_view>

#include "Engine/Core/Registered.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/ComponentHandle.h"

namespace Engine {
class SplinePathComponent;
class Transform;
}  // namespace Engine

namespace Implementations::Fundamentals {
class IAttributable;
}

namespace Implementations::Units {

/// Picks where a dashing enemy's next dash ends. The level publishes it in the registry
/// under `kRegistryId` (through `DashTargetPositionControllerProvider`).
///
/// Content: "_barricadePath", "_dashDistance" (metres), "_dashXOffset" ([min, max] metres).
class DashTargetPositionController : public Engine::Registered<DashTargetPositionController, Engine::Component> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Units.DashTargetPositionController, Game";
  /// The registry id the dash state looks it up by.
  static constexpr std::string_view kRegistryId = "DashTargetController";

  /// Writes the unit's move target (the barricade point closest in x to the unit's x plus a
  /// random offset) and its dash target: that barricade point when it lies within one dash
  /// (enemies advance towards smaller z), otherwise the point one dash ahead at the unit's
  /// height, with x kept within the barricade's ends.
  void SetNewPosition(Fundamentals::IAttributable& unit, const Engine::Transform& unitTransform);

  void SetBarricadePath(Engine::SplinePathComponent* path);
  void SetDashDistance(float metres) { _dashDistance = metres; }
  void SetDashXOffset(glm::vec2 range) { _dashXOffset = range; }

  void Serialize(Engine::JsonArchive& archive) override;

 private:
  Engine::ComponentHandle<Engine::SplinePathComponent> _barricadePath;
  float _dashDistance = 5.0f;    // metres
  glm::vec2 _dashXOffset{0.0f};  // metres, min and max
};

}  // namespace Implementations::Units
