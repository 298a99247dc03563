#pragma once

// A held ranged weapon with a shoot handler, its owner, a combat target and a
// projectiles factory that records each spawn and answers at the next frame.

#include <glm/vec3.hpp>
#include <memory>
#include <string>
#include <vector>

#include "Combat/Basics/IProjectilesFactory.h"
#include "Combat/Specifics/Attributes/ProjectileContractAttribute.h"
#include "Combat/Specifics/Devices/RangedWeaponDevice.h"
#include "Combat/Specifics/Projectile.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Tasks/Waits.h"
#include "Engine/Time/Time.h"
#include "Fundamentals/Specifics/Components/AttributableComponent.h"
#include "Fundamentals/Specifics/Tags/AttributeModelTags.h"
#include "Support/SceneBuilders.h"
#include "Vocabulary/Attributes/CharacteristicNumbers.h"
#include "Vocabulary/Attributes/CombatTargetAttribute.h"
#include "Vocabulary/Attributes/GameplayMarkers.h"
#include "Vocabulary/Attributes/GameplayPositions.h"
#include "Vocabulary/Attributes/SpawnPointAttribute.h"
#include "Vocabulary/Interfaces/ICombatTarget.h"
#include "Vocabulary/Tags/EquipmentsTags.h"
#include "Vocabulary/Tags/GameplayTags.h"

namespace WeaponTests {

/// A combat target whose centre is 1 m above its object's position.
class Dummy : public Engine::Component, public Implementations::Combat::ICombatTarget {
 public:
  Engine::Transform* Transform() const override { return &GetTransform(); }
  glm::vec3 CenterPosition() const override { return GetTransform().Position() + glm::vec3(0.0f, 1.0f, 0.0f); }
  float Radius() const override { return 0.5f; }
};

class OwnerContainer : public Implementations::Fundamentals::AttributableComponent {};

/// Records every spawn; each answers at the start of the next frame with a new projectile
/// of damage 10, or, with `failing`, with none.
class RecordingProjectilesFactory : public Implementations::Combat::IProjectilesFactory {
 public:
  struct Spawn {
    glm::vec3 start;
    glm::vec3 target;
    glm::quat rotation;
    bool canShootDown;
    double time;  // scaled game seconds at the call
  };

  explicit RecordingProjectilesFactory(TestSupport::SceneWorld& world) : _world(world) {}

  Engine::Task<ProjectileHandle> SpawnProjectile(std::shared_ptr<Contract>,
                                                 const Implementations::Fundamentals::IAttributable*,
                                                 glm::vec3 startPosition, glm::vec3 targetPosition,
                                                 glm::quat startRotation, bool canShootDown) override {
    spawns.push_back({startPosition, targetPosition, startRotation, canShootDown, Engine::Time::TimeSinceStart()});
    return Arrive(failing);
  }

  std::vector<Spawn> spawns;
  std::vector<ProjectileHandle> projectiles;
  bool failing = false;

 private:
  Engine::Task<ProjectileHandle> Arrive(bool fail) {
    co_await Engine::NextFrame(Engine::FramePhase::Initialization, {});
    if (fail) co_return ProjectileHandle();
    auto& projectile = _world.Make("Projectile").AddComponent<Implementations::Combat::Projectile>();
    auto damage = std::make_shared<Implementations::Equipments::DamageAttribute>();
    damage->SetValue(10.0f);
    projectile
        .AddAttribute<Implementations::Equipments::CharacteristicsTag, Implementations::Equipments::DamageAttribute>(
            nullptr, damage);
    projectiles.emplace_back(&projectile);
    co_return ProjectileHandle(&projectile);
  }

  TestSupport::SceneWorld& _world;
};

/// The owner at the origin holding a ranged weapon of kind W with a shoot handler of kind H;
/// the muzzle sits at (0, 1.5, 0) facing +Z; the target's centre is at (0, 1, 10).
template <class W, class H>
struct ShootWorld {
  TestSupport::SceneWorld world;
  std::shared_ptr<RecordingProjectilesFactory> factory = std::make_shared<RecordingProjectilesFactory>(world);
  OwnerContainer& owner = world.Make("Owner").AddComponent<OwnerContainer>();
  Engine::GameObject& targetObject = world.Make("Target");
  Dummy& target = targetObject.AddComponent<Dummy>();
  Engine::GameObject& weaponObject = world.Make("Weapon", nullptr, false);
  W& weapon = weaponObject.AddComponent<W>();
  H& handler = weaponObject.AddComponent<H>();
  Engine::GameObject& muzzle = world.Make("Muzzle", &weaponObject);

  ShootWorld() {
    using namespace Implementations;
    handler.SetAttributable(&weapon);
    handler.SetProjectilesFactory(factory);
    targetObject.GetTransform().SetPosition({0.0f, 0.0f, 10.0f});
    muzzle.GetTransform().SetPosition({0.0f, 1.5f, 0.0f});
    weapon.template AddAttribute<Gameplay::ParametersTag, Combat::SpawnPointAttribute>(
        nullptr, std::make_shared<Combat::SpawnPointAttribute>(
                     Engine::ComponentHandle<Engine::Transform>(&muzzle.GetTransform())));
    weapon.template AddAttribute<Fundamentals::StaticsTag, Combat::ProjectileContractAttribute>(
        nullptr, std::make_shared<Combat::ProjectileContractAttribute>(
                     std::make_shared<Services::Assets::ReferenceInstantiateContract<Combat::Projectile>>("Bullet")));
    owner.AddAttribute<Gameplay::VariablesTag, Combat::CombatTargetAttribute>(
        nullptr, std::make_shared<Combat::CombatTargetAttribute>(Engine::ComponentHandle<Engine::Component>(&target)));
    owner.AddAttribute<Gameplay::VariablesTag, Combat::TargetPositionAttribute>();
    weapon.Activate(owner);
  }

  template <class T, class V>
  void Characteristic(V value) {
    auto attribute = weapon.template GetAttribute<Implementations::Equipments::CharacteristicsTag, T>();
    if (!attribute) {
      attribute = std::make_shared<T>();
      weapon.template AddAttribute<Implementations::Equipments::CharacteristicsTag, T>(nullptr, attribute);
    }
    attribute->SetMaxValue(value);
    attribute->SetValue(value);
  }

  bool Shooting() const {
    return weapon.template ContainAttribute<Implementations::Gameplay::EffectsTag,
                                            Implementations::Combat::ShootEffectAttribute>();
  }

  /// Steps frames until the weapon's shoot marker goes (at most `limit`); the game time then.
  double StepUntilReady(int limit = 600) {
    for (int i = 0; i < limit && Shooting(); ++i) world.Step();
    return Engine::Time::TimeSinceStart();
  }
};

}  // namespace WeaponTests
