#pragma once

#include <glm/vec3.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Registered.h"
#include "Engine/Injection/Injectable.h"
#include "Engine/Scene/ComponentHandle.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Tasks/Task.h"
#include "Factories/Basics/FactoriesManager.h"
#include "Skills/Specifics/Projectiles/LandingController.h"

namespace Implementations::Combat {
class IDamageReceiver;
}

namespace Implementations::Factories {
class ParticlesFactory;
}

namespace Implementations::Skills {

/// The molotov bottle: its mesh shows in flight, pointed along the flight. Once landed
/// the mesh hides and the ground burns for the projectile's `DurationAttribute` seconds:
/// a tick at once and then every `TickRateAttribute` seconds hits each damage receiver
/// within the `RadiusAttribute` and less than `_height` above or below the bottle, once
/// per tick even when it is found through several colliders. Then the effect stops
/// emitting, goes back 0.55 s later, and the projectile dies. A burning cut short by the
/// pool still ends that way.
///
/// Content: "_meshTransform", "_height" (metres), "_overlapSphereDetector",
/// "_damageProvider", "_realRadiusModifier" (effect scale per metre of radius),
/// "_particleId", "_particleRotation" (Euler degrees).
class MolotovController : public Engine::Registered<MolotovController, LandingController>,
                          public Engine::Injectable<MolotovController> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Skills.MolotovController, Game";

  /// The effect lingers this long after the burning stops emitting, in seconds.
  static constexpr float kParticleReleaseDelaySeconds = 0.55f;

  MolotovController() = default;

  void Construct(Factories::FactoriesManager& factoriesManager);

  void OnEnable() override;
  void OnDisable() override;

  void SetMesh(Engine::Transform* mesh) { _meshTransform = Engine::ComponentHandle<Engine::Transform>(mesh); }
  void SetHeight(float metres) { _height = metres; }
  void SetDetector(Engine::Component* detector) {
    _overlapSphereDetector = Engine::ComponentHandle<Engine::Component>(detector);
  }
  void SetDamageProvider(Engine::Component* provider) {
    _damageProvider = Engine::ComponentHandle<Engine::Component>(provider);
  }
  /// Number of burn ticks so far, for inspection.
  int Ticks() const { return _ticks; }
  /// The radius drawn in the editor overlay, in metres.
  float Radius() const { return _radius; }

  void Serialize(Engine::JsonArchive& archive) override;

 protected:
  void Activate() override;

 private:
  Engine::Task<> ShowMesh(Engine::CancellationToken token);
  Engine::Task<> Burn(Engine::CancellationToken token);
  /// One tick: every distinct receiver in reach takes one hit.
  void Tick(float radius);

  Engine::ComponentHandle<Engine::Transform> _meshTransform;
  float _height = 0.0f;
  Engine::ComponentHandle<Engine::Component> _overlapSphereDetector;
  Engine::ComponentHandle<Engine::Component> _damageProvider;
  float _radius = 1.0f;
  float _realRadiusModifier = 1.0f;
  std::string _particleId;
  glm::vec3 _particleRotation{0.0f};
  std::vector<Combat::IDamageReceiver*> _damageReceivers;
  std::shared_ptr<Factories::ParticlesFactory> _particlesFactory;
  Engine::ScopedCancellation _enabled;
  int _ticks = 0;
};

}  // namespace Implementations::Skills
