/*
 * Builds a complete, active turret for a test and stands in for the parts it shoots at or through.
 * TurretShootWorld wires handler, unit, muzzle, target and recording factory together while the
 * unit is inactive and then wakes it. Fire adds the shoot marker that sets the handler off, and
 * StepUntilReady runs frames until the handler takes the marker away. The receiver, provider and
 * scanner classes replace damage and target search with plain records and lists that a test can
 * read or fill.
 */
#pragma once

// A turret unit with a shoot handler of kind H, a muzzle at (0, 1.5, 0) facing +Z, a
// combat target whose centre is (0, 1, 10) and a projectiles factory that records spawns.

#include <memory>
#include <vector>

#include "Combat/Specifics/Attributes/ProjectileContractAttribute.h"
#include "Combat/Specifics/Targets/CombatTarget.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Time/Time.h"
#include "Fundamentals/Specifics/Tags/AttributeModelTags.h"
#include "Scripts/Weapons/ShootWorld.h"
#include "Support/SceneBuilders.h"
#include "Turrets/Specifics/Turret.h"
#include "Vocabulary/Attributes/CombatTargetAttribute.h"
#include "Vocabulary/Attributes/GameplayMarkers.h"
#include "Vocabulary/Attributes/SpawnPointAttribute.h"
#include "Vocabulary/Interfaces/IDamageProvider.h"
#include "Vocabulary/Interfaces/IDamageReceiver.h"
#include "Vocabulary/Interfaces/ITargetsScanner.h"
#include "Vocabulary/Tags/EquipmentsTags.h"
#include "Vocabulary/Tags/GameplayTags.h"

namespace TurretTests {

using namespace Implementations;

/// A receiver that takes every hit and keeps nothing.
class NullReceiver : public Engine::Component, public Combat::IDamageReceiver {
 public:
  DamageEvent& OnDamageReceived() override { return _received; }
  void ReceiveDamage(const std::shared_ptr<Fundamentals::IData>&) override {}

 private:
  DamageEvent _received;
};

/// Records the receiver and multiplier of every hit.
class RecordingProvider : public Engine::Component, public Combat::IDamageProvider {
 public:
  struct Hit {
    Combat::IDamageReceiver* receiver;
    float multiplier;
  };
  DamageEvent& OnDamageProvided() override { return _provided; }
  Fundamentals::IAttributable* Source() const override { return nullptr; }
  // Reports success for every hit, so a shooter never sees one refused; the receiver itself is not
  // called.
  bool TryProvideDamage(Combat::IDamageReceiver& receiver, float multiplier) override {
    hits.push_back({&receiver, multiplier});
    return true;
  }
  std::vector<Hit> hits;

 private:
  DamageEvent _provided;
};

/// A scanner holding a fixed list of targets.
class ListScanner : public Engine::Component, public Combat::ITargetsScanner {
 public:
  const std::vector<Engine::ComponentHandle<Engine::Component>>& Targets() const override { return targets; }
  // Public so that a test can fill it after AddComponent; Targets hands out this same vector, not
  // a copy.
  std::vector<Engine::ComponentHandle<Engine::Component>> targets;
};

/// A target with a combat target component whose centre is its position; `receiver` takes its hits.
struct TargetObject {
  // Declared first because members are initialised in this order and the two components below are
  // added to it. All three are references, so the world that made the object has to outlive them.
  Engine::GameObject& object;
  NullReceiver& receiver;
  Combat::CombatTarget& target;

  TargetObject(TestSupport::SceneWorld& world, const char* name, glm::vec3 centre)
      : object(world.Make(name)),
        receiver(object.AddComponent<NullReceiver>()),
        target(object.AddComponent<Combat::CombatTarget>()) {
    // One transform serves as both position and centre, so a beam or projectile aimed at the
    // centre goes to exactly the point passed in.
    object.GetTransform().SetPosition(centre);
    target.SetTransform(&object.GetTransform());
    target.SetCenter(&object.GetTransform());
    target.SetDamageReceiver(&receiver);
  }
};

template <class H>
struct TurretShootWorld {
  // Must stay the first member: the factory, the target and the game objects below are all made
  // from it during initialisation.
  TestSupport::SceneWorld world;
  std::shared_ptr<WeaponTests::RecordingProjectilesFactory> factory =
      std::make_shared<WeaponTests::RecordingProjectilesFactory>(world);
  TargetObject target{world, "Target", {0.0f, 1.0f, 10.0f}};
  // Created inactive, so that the unit and handler are added and set up before they wake.
  Engine::GameObject& unitObject = world.Make("Turret", nullptr, false);
  Turrets::Turret& unit = unitObject.AddComponent<Turrets::Turret>();
  H& handler = unitObject.AddComponent<H>();
  Engine::GameObject& muzzle = world.Make("Muzzle", &unitObject);

  TurretShootWorld() {
    handler.SetAttributable(&unit);
    handler.SetProjectilesFactory(factory);
    muzzle.GetTransform().SetPosition({0.0f, 1.5f, 0.0f});
    unit.AddAttribute<Gameplay::ParametersTag, Combat::SpawnPointAttribute>(
        nullptr, std::make_shared<Combat::SpawnPointAttribute>(
                     Engine::ComponentHandle<Engine::Transform>(&muzzle.GetTransform())));
    unit.AddAttribute<Fundamentals::StaticsTag, Combat::ProjectileContractAttribute>(
        nullptr, std::make_shared<Combat::ProjectileContractAttribute>(
                     std::make_shared<Services::Assets::ReferenceInstantiateContract<Combat::Projectile>>("Rocket")));
    // Tests that change or clear the target do so through this attribute, by setting a new handle
    // on it.
    auto aim = std::make_shared<Combat::CombatTargetAttribute>();
    aim->SetValue(Engine::ComponentHandle<Engine::Component>(&target.target));
    unit.AddAttribute<Gameplay::VariablesTag, Combat::CombatTargetAttribute>(nullptr, aim);
    // Has to come last: by now the handler has its unit and factory, and the unit has its spawn
    // point, contract and target.
    unitObject.SetActive(true);
  }

  template <class T, class V>
  void Characteristic(V value) {
    auto attribute = std::make_shared<T>();
    // The maximum gets the same number and goes first, so it already covers the value when that is
    // set.
    attribute->SetMaxValue(value);
    attribute->SetValue(value);
    unit.template AddAttribute<Equipments::CharacteristicsTag, T>(nullptr, attribute);
  }

  void Fire() { unit.template AddAttribute<Gameplay::EffectsTag, Combat::ShootEffectAttribute>(); }
  bool Shooting() const { return unit.template ContainAttribute<Gameplay::EffectsTag, Combat::ShootEffectAttribute>(); }
  /// Steps until the marker goes (at most `limit` frames); the game time then.
  double StepUntilReady(int limit = 600) {
    // Returns at once if the marker is already gone. After 600 frames, 10 s of game time, it gives
    // up and returns the time all the same, so a stuck marker shows only through the caller's
    // bounds.
    for (int i = 0; i < limit && Shooting(); ++i) world.Step();
    return Engine::Time::TimeSinceStart();
  }
};

}  // namespace TurretTests
