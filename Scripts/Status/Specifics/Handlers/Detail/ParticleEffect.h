#pragma once

#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Particles/ParticleEmissionShape.h"
#include "Engine/Scene/ComponentHandle.h"
#include "Engine/Scene/Transform.h"
#include "VFX/Basics/IParticlesFactory.h"
#include "Vocabulary/Interfaces/IFactoriesTable.h"

namespace Implementations::Status::Detail {

/// Where one particle of an effect goes: under `parent`, at its world position,
/// with its world rotation or the one given; its particles are born at that
/// position, or on `surface` when one is given (a unit's body).
struct ParticlePlacement {
  Engine::ComponentHandle<Engine::Transform> parent;
  std::optional<glm::quat> worldRotation;
  Engine::ParticleEmissionShape surface{};
};

/// The particles one status-effect handler shows: spawned through the particles
/// factory, one placement after the other, and stopped and released together.
/// A particle that arrives after the effect was stopped is released at once, so
/// nothing plays on a unit whose marker is gone.
class ParticleEffect {
 public:
  using Instance = VFX::IParticlesFactory::Instance;

  void SetFactory(std::shared_ptr<VFX::IParticlesFactory> factory) { _factory = std::move(factory); }
  /// Takes the first particles factory of the run's table; throws `std::logic_error`
  /// when the table has none, since no effect could ever show.
  void TakeFactory(const Factories::IFactoriesTable& factories);
  bool HasFactory() const { return _factory != nullptr; }

  /// True from `Start` until `Stop`, also while the particles are still being spawned.
  bool IsShowing() const { return _state->showing; }
  /// The particles that have arrived, in placement order.
  const std::vector<Instance>& Instances() const { return _state->instances; }

  /// Spawns `particleId` once per placement, each after the previous one has arrived.
  /// Without a factory, nothing is spawned.
  void Start(const std::string& particleId, std::vector<ParticlePlacement> placements);
  /// Stops emitting (children too) and hands each particle back, at once or after
  /// `releaseDelaySeconds` of scaled time; forgets them. Nothing more when none is held.
  void Stop(float releaseDelaySeconds = 0.0f);

 private:
  struct State {
    std::vector<Instance> instances;
    unsigned generation = 0;  // bumped by each stop: spawns of an older generation are stale
    bool showing = false;
  };

  std::shared_ptr<VFX::IParticlesFactory> _factory;
  std::shared_ptr<State> _state = std::make_shared<State>();
};

}  // namespace Implementations::Status::Detail
