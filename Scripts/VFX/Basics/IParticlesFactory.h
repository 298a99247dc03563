#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <string>

#include "Engine/Scene/ComponentHandle.h"
#include "Engine/Tasks/Task.h"
#include "VFX/Specifics/ParticleInstance.h"

namespace Engine {
class Transform;
}

namespace Implementations::VFX {

/// What shows particle effects needs of the particles factory: pooled effects spawned
/// by id and given back now, later, or when they stop playing. Spawns complete one
/// frame later; an id without a contract completes at once with no effect.
class IParticlesFactory {
 public:
  using Instance = Engine::ComponentHandle<ParticleInstance>;

  virtual ~IParticlesFactory() = default;

  /// Spawns under the contract's container, sets the world position (metres) and
  /// rotation and the local scale, then attaches it to `parent` (when not null) keeping its world pose.
  virtual Engine::Task<Instance> SpawnParticle(std::string particleId, glm::vec3 position, glm::quat rotation,
                                               glm::vec3 scale, Engine::Transform* parent) = 0;
  /// Spawns directly under `parent` and sets the world position and rotation; the scale is left alone.
  virtual Engine::Task<Instance> SpawnParticle(std::string particleId, glm::vec3 position, glm::quat rotation,
                                               Engine::Transform* parent) = 0;
  /// Releases the effect in the first update at which its particle system no longer
  /// plays (nothing once it is gone). A looping system logs an error and is not released.
  virtual void ApplyAutoRelease(Instance instance) = 0;
  /// Hands the effect back after `durationSeconds` of scaled time, if it still exists then.
  virtual void ReleaseParticle(Instance instance, float durationSeconds) = 0;

  /// Hands the effect back to its pool now; nothing when it or its root is gone.
  static void ReleaseParticle(const Instance& instance) {
    if (instance.IsValid()) instance->Release();
  }
};

}  // namespace Implementations::VFX
