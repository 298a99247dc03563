#pragma once

#include <string_view>

#include <glm/vec3.hpp>

#include "Combat/Specifics/Projectiles/ProjectileMovementController.h"
#include "Engine/Core/Registered.h"
#include "Engine/Scene/ComponentHandle.h"
#include "Engine/Scene/Transform.h"

namespace Implementations::Combat {

/// Flies the projectile straight at its end position on fixed steps and reports its arrival
/// once, with `TargetReachedAttribute` at where it stands, when it reaches or passes the end
/// or has covered the start-to-end distance. A projectile killed on the way reports nothing.
/// With "_isRotate" it faces along its flight. With "_enableScaling" the part "_scaleTransform"
/// grows or shrinks from "_initialScale" at the start to "_finalScale" at the end, by the
/// share of the start-to-end distance flown (a thrown object shrinking as it falls away).
class ProjectileTargetMovementController
    : public Engine::Registered<ProjectileTargetMovementController, ProjectileMovementController> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Combat.ProjectileTargetMovementController, Game";

  void ConfigureLook(bool isRotate, bool enableScaling, Engine::Transform* scaleTransform,
                     glm::vec3 initialScale = glm::vec3(2.0f), glm::vec3 finalScale = glm::vec3(1.0f));

  /// Reads or writes the straight mover's fields and "_isRotate", "_enableScaling",
  /// "_scaleTransform", "_initialScale" and "_finalScale".
  void Serialize(Engine::JsonArchive& archive) override;

 protected:
  Engine::Task<> UpdateCycle(std::uint64_t flight) override;

 private:
  bool _isRotate = false;
  bool _enableScaling = false;
  Engine::ComponentHandle<Engine::Transform> _scaleTransform;
  glm::vec3 _initialScale{2.0f};
  glm::vec3 _finalScale{1.0f};
};

}  // namespace Implementations::Combat
