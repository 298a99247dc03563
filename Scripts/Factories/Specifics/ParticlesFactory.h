#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "Assets/Basics/AssetsManager.h"
#include "Engine/Core/BasesOf.h"
#include "Engine/Injection/Injectable.h"
#include "Engine/Scene/ComponentHandle.h"
#include "Engine/Serialization/ISerializable.h"
#include "Engine/Tasks/Task.h"
#include "Services/Assets/Basics/ReferenceInstantiateContract.h"
#include "VFX/Basics/IParticlesFactory.h"
#include "VFX/Specifics/ParticleInstance.h"
#include "Vocabulary/Interfaces/IFactory.h"

namespace Engine {
class Transform;
}

namespace Implementations::Factories {

/// Spawns pooled particle effects by id and gives them back, now, later, or when
/// they stop playing. Every contract it spawns with is queued for release at the
/// next scene switch. Spawns complete at the initialisation phase of the frame after
/// the effect was placed; an id without a contract completes at once with none.
class ParticlesFactory : public Engine::ISerializable,
                         public IFactory,
                         public VFX::IParticlesFactory,
                         public Engine::Injectable<ParticlesFactory> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Factories.ParticlesFactory, Game";
  using RegisteredBases = Engine::BasesOf<ParticlesFactory, Engine::ISerializable, IFactory>;

  using Contract = ::Services::Assets::ReferenceInstantiateContract<VFX::ParticleInstance>;
  using Instance = VFX::IParticlesFactory::Instance;

  void Construct(Assets::AssetsManager& assetsManager) { _assetsManager = &assetsManager; }

  /// Spawns at the parent's world position and rotation with its world scale, then
  /// attaches the effect to the parent keeping that pose.
  Engine::Task<Instance> SpawnParticle(std::string particleId, Engine::Transform& parent);
  /// Spawns under the contract's container, sets the world position (metres) and
  /// rotation and the local scale, then attaches it to `parent` (when not null) keeping its world pose.
  Engine::Task<Instance> SpawnParticle(std::string particleId, glm::vec3 position, glm::quat rotation, glm::vec3 scale,
                                       Engine::Transform* parent) override;
  /// Spawns directly under `parent` and sets the world position and rotation; the scale is left alone.
  Engine::Task<Instance> SpawnParticle(std::string particleId, glm::vec3 position, glm::quat rotation,
                                       Engine::Transform* parent) override;

  /// Releases the effect in the first update at which its particle system no longer
  /// plays (nothing once it is gone). A looping system logs an error and is not released.
  void ApplyAutoRelease(Instance instance) override;
  /// Releases the effect after `durationSeconds` of scaled time, or drops the wait
  /// as soon as it is gone; looping systems are allowed.
  void ApplyAutoRelease(Instance instance, float durationSeconds);
  /// Hands the effect back to its pool now (see `IParticlesFactory`).
  using VFX::IParticlesFactory::ReleaseParticle;
  /// Hands the effect back after `durationSeconds` of scaled time, if it still exists then.
  void ReleaseParticle(Instance instance, float durationSeconds) override;

  const std::map<std::string, std::shared_ptr<Contract>>& ParticleContracts() const { return _particleContracts; }
  void SetParticleContract(std::string particleId, std::shared_ptr<Contract> contract) {
    _particleContracts[std::move(particleId)] = std::move(contract);
  }

  /// Reads or writes "_particleContracts", a map from particle id to contract; a null contract fails the read.
  void Serialize(Engine::JsonArchive& archive) override;

 private:
  std::shared_ptr<Contract> FindContract(const std::string& particleId) const;
  Engine::Task<Instance> Spawn(std::shared_ptr<Contract> contract, Engine::Transform* container);

  std::map<std::string, std::shared_ptr<Contract>> _particleContracts;
  Assets::AssetsManager* _assetsManager = nullptr;  // set by Construct
};

}  // namespace Implementations::Factories
