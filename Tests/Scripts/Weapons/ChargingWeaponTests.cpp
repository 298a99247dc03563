// A charging weapon held by a unit in a small physical scene: the use charges it (the unit's
// animator plays its shoot state), the animation's event releases the charge, the weapon
// fires and its shot flies into the target's body.

#include <gtest/gtest.h>

#include <algorithm>
#include <glm/geometric.hpp>
#include <memory>
#include <vector>

#include "Combat/Basics/IProjectilesFactory.h"
#include "Combat/Specifics/Attributes/DeviceAttribute.h"
#include "Combat/Specifics/Attributes/ProjectileContractAttribute.h"
#include "Combat/Specifics/Devices/ChargingWeaponDevice.h"
#include "Combat/Specifics/Projectile.h"
#include "Combat/Specifics/Projectiles/ProjectileDeathHandler.h"
#include "Combat/Specifics/Projectiles/ProjectileMovementController.h"
#include "Combat/Specifics/Projectiles/ProjectileRaycastCollisionDetector.h"
#include "Combat/Specifics/Weapons/AimAttributeHandler.h"
#include "Combat/Specifics/Weapons/ChargeEffectAnimationHandler.h"
#include "Combat/Specifics/Weapons/ChargeEffectAttributeHandler.h"
#include "Combat/Specifics/Weapons/CombatTargetAttributeHandler.h"
#include "Combat/Specifics/Weapons/DeviceShootAttributeHandler.h"
#include "Engine/Animation/AnimationTypes.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Scene/SceneTypes.h"
#include "Engine/Tasks/Waits.h"
#include "Fundamentals/Specifics/Components/AttributableComponent.h"
#include "Fundamentals/Specifics/Tags/AttributeModelTags.h"
#include "Support/PhysicsBuilders.h"
#include "Support/PhysicsScene.h"
#include "Support/TestContent.h"
#include "Vocabulary/Attributes/CharacteristicNumbers.h"
#include "Vocabulary/Attributes/CombatTargetAttribute.h"
#include "Vocabulary/Attributes/DeathAttribute.h"
#include "Vocabulary/Attributes/GameplayMarkers.h"
#include "Vocabulary/Attributes/GameplayNumbers.h"
#include "Vocabulary/Attributes/GameplayPositions.h"
#include "Vocabulary/Attributes/MovementSpeedAttribute.h"
#include "Vocabulary/Attributes/SpawnPointAttribute.h"
#include "Vocabulary/Interfaces/ICombatTarget.h"
#include "Vocabulary/Tags/EquipmentsTags.h"
#include "Vocabulary/Tags/GameplayTags.h"

using namespace Implementations;
using namespace Implementations::Combat;
using Equipments::CharacteristicsTag;
using Gameplay::EffectsTag;
using Gameplay::VariablesTag;

namespace {

// Shared by the target's object, its collider and the mask of the shots, which must agree for a
// hit to be found.
constexpr int kEnemyLayer = 4;

template <class T>
std::shared_ptr<T> Number(float value) {
  // The maximum goes in first, so there is already room for the value when it is set. The
  // attribute starts out full.
  auto attribute = std::make_shared<T>();
  attribute->SetMaxValue(value);
  attribute->SetValue(value);
  return attribute;
}

/// The shipped test controller, whose "Shoot" trigger plays a clip that raises "Shoot" at its
/// first moment, with the "HaveTarget" flag that an armed unit's controller carries.
std::shared_ptr<Engine::AnimatorController> ShootingController() {
  // The lambda runs once, on the first call; later scenes get the same controller object. The
  // registry is needed only while loading, so it can be local.
  static auto controller = [] {
    Engine::TypeRegistry registry;
    Engine::RegisterSceneTypes(registry);
    Engine::RegisterAnimationTypes(registry);
    Engine::Json json = TestSupport::ReadContentJson("Animation/Dummy.controller.json");
    // The flag is added to the JSON before it is read, so it becomes an ordinary parameter of the
    // controller. The nested braces, pairs that start with a text, turn into a JSON object.
    json["_parameters"].push_back({{"_name", "HaveTarget"}, {"_type", "Bool"}});
    std::shared_ptr<Engine::AnimatorController> loaded;
    Engine::FromJson(json, loaded, "Dummy.controller.json", registry);
    return loaded;
  }();
  return controller;
}

class Body : public Engine::Component, public ICombatTarget {
 public:
  Engine::Transform* Transform() const override { return &GetTransform(); }
  // One metre above the transform, which for a target at (0, 0, 10) is the centre of the box that
  // `ChargingScene` adds to the physics world.
  glm::vec3 CenterPosition() const override { return GetTransform().Position() + glm::vec3(0.0f, 1.0f, 0.0f); }
  float Radius() const override { return 0.5f; }
};

// Adds nothing to its base; it only gives the unit a component type of its own to hold attributes.
class UnitContainer : public Fundamentals::AttributableComponent {};

/// The object switched off, so its components are wired before they first enable.
Engine::GameObject& Off(Engine::GameObject& object) {
  // Returns the object it was given, so the call can stand inside a member initialiser.
  object.SetActive(false);
  return object;
}

/// Spawns a flying shot at the muzzle towards the target point, at the start of the next
/// frame; each shot records what its ray meets and dies there.
class FlyingShotsFactory : public IProjectilesFactory {
 public:
  // Keeps a reference, so the scene has to outlive the factory.
  explicit FlyingShotsFactory(TestSupport::PhysicsScene& scene) : _scene(scene) {}

  // One entry per reported hit, in the order the hits happen.
  std::vector<Engine::ColliderHandle> hits;
  int spawns = 0;

  // The contract, the shooter, the rotation and the flag are left unnamed and play no part:
  // whichever contract the weapon holds, the same kind of shot is built here.
  Engine::Task<ProjectileHandle> SpawnProjectile(std::shared_ptr<Contract>, const Fundamentals::IAttributable*,
                                                 glm::vec3 start, glm::vec3 target, glm::quat, bool) override {
    // Counted ahead of the wait, so `spawns` goes up before the shot's object exists. Tests that
    // need the hit must step further.
    ++spawns;
    co_await Engine::NextFrame(Engine::FramePhase::Initialization, {});
    Engine::GameObject& object = _scene.Make("Shot", start);
    // Kept inactive while attributes and components are added, so that the movement and the
    // detector first enable with their speed, direction and start position in place.
    object.SetActive(false);
    auto& projectile = object.AddComponent<Projectile>();
    projectile.AddAttribute<CharacteristicsTag, Equipments::ScaleMultiplierAttribute>(
        nullptr, Number<Equipments::ScaleMultiplierAttribute>(1.0f));
    // Read as metres per second, this covers the 10 m to the target in about a third of a second,
    // well within the one second the test steps.
    projectile.AddAttribute<CharacteristicsTag, MovementSpeedAttribute>(nullptr, Number<MovementSpeedAttribute>(30.0f));
    projectile.AddAttribute<CharacteristicsTag, ProjectileMaxDistanceAttribute>(
        nullptr, Number<ProjectileMaxDistanceAttribute>(40.0f));
    auto direction = std::make_shared<MoveDirectionAttribute>();
    // The plain difference, not normalised: its length is the distance to the target point.
    direction->SetValue(target - start);
    projectile.AddAttribute<VariablesTag, MoveDirectionAttribute>(nullptr, direction);
    auto startPosition = std::make_shared<StartPositionAttribute>();
    startPosition->SetValue(start);
    projectile.AddAttribute<VariablesTag, StartPositionAttribute>(nullptr, startPosition);
    object.AddComponent<ProjectileMovementController>().SetMaxDistance(0.0f, true);
    auto& detector = object.AddComponent<ProjectileRaycastCollisionDetector>();
    detector.SetPhysics(&_scene.physics);
    // The mask is 1 << 4 = 16, a single bit, so the ray can meet nothing but colliders on the
    // enemy layer.
    detector.Configure(1u << kEnemyLayer, Engine::TriggerMode::Ignore, 0.1f);
    object.AddComponent<ProjectileDeathHandler>();
    // The hit is stored before the death marker goes on, because the marker is what ends the shot.
    // The callback holds references to the factory and to the projectile, which sits on the same
    // object as the detector.
    detector.OnCollisionDetected().Subscribe([this, &projectile](const Engine::CastHit& hit) {
      hits.push_back(hit.collider);
      projectile.AddAttribute<EffectsTag, DeathAttribute>();
    });
    object.SetActive(true);
    co_return ProjectileHandle(&projectile);
  }

 private:
  TestSupport::PhysicsScene& _scene;
};

/// A unit at the origin holding a charging weapon (muzzle at 1.5 m) that aims at a body
/// 10 m ahead, whose collider stands on the enemy layer.
struct ChargingScene {
  // Members are initialised in the order written here, and most of them are made through `scene`,
  // so it must stay first. Likewise each object must stand above its components, and
  // `weaponObject` above the muzzle that is its child.
  TestSupport::PhysicsScene scene;
  std::shared_ptr<FlyingShotsFactory> factory = std::make_shared<FlyingShotsFactory>(scene);
  Engine::GameObject& unitObject = Off(scene.Make("Unit"));
  UnitContainer& unit = unitObject.AddComponent<UnitContainer>();
  Engine::Animator& animator = unitObject.AddComponent<Engine::Animator>();
  ChargeEffectAttributeHandler& chargeTrigger = unitObject.AddComponent<ChargeEffectAttributeHandler>();
  ChargeEffectAnimationHandler& release = unitObject.AddComponent<ChargeEffectAnimationHandler>();
  CombatTargetAttributeHandler& targetFlag = unitObject.AddComponent<CombatTargetAttributeHandler>();
  Engine::GameObject& targetObject = scene.Make("Target", {0.0f, 0.0f, 10.0f}, kEnemyLayer);
  Body& body = targetObject.AddComponent<Body>();
  // Kept so that a test can tell that the shot met this very collider.
  Engine::ColliderHandle bodyCollider;
  // Made inactive like the unit, but the constructor does not call `SetActive` on it; it goes to
  // `weapon.Activate` once the wiring is done.
  Engine::GameObject& weaponObject = Off(scene.Make("Weapon"));
  ChargingWeaponDevice& weapon = weaponObject.AddComponent<ChargingWeaponDevice>();
  DeviceShootAttributeHandler& shooter = weaponObject.AddComponent<DeviceShootAttributeHandler>();
  Engine::GameObject& muzzle = scene.Make("Muzzle", {0.0f, 1.5f, 0.0f}, 0, &weaponObject);
  std::shared_ptr<CombatTargetAttribute> target = std::make_shared<CombatTargetAttribute>();
  std::vector<std::string> events;

  explicit ChargingScene(const std::string& releaseEvent = "Shoot") {
    // The box is placed by world coordinates, so they have to be kept in line with the position of
    // `targetObject` and with `Body::CenterPosition`.
    bodyCollider = TestSupport::AddBox(scene.physics.World(), {0.0f, 1.0f, 10.0f}, {0.5f, 1.0f, 0.5f},
                                       glm::quat(1, 0, 0, 0), kEnemyLayer);
    animator.SetController(ShootingController());
    // Records every event by name, so a test can show that the clip played even when nothing was
    // released. The callback captures `this`, so the scene must stay where it was built.
    animator.OnAnimationEvent.Subscribe([this](const Engine::AnimationEventInfo& e) { events.push_back(e.name); });
    chargeTrigger.SetAttributable(&unit);
    chargeTrigger.SetAnimator(&animator);
    targetFlag.SetAttributable(&unit);
    targetFlag.SetAnimator(&animator);
    // With the default name the clip's own event releases the charge; a name the clip never raises
    // leaves the charge pending.
    release.Configure(&unit, &animator, nullptr, releaseEvent);

    shooter.SetAttributable(&weapon);
    shooter.SetProjectilesFactory(factory);
    weapon.AddAttribute<CharacteristicsTag, Equipments::AttackRateAttribute>(
        nullptr, Number<Equipments::AttackRateAttribute>(0.5f));
    // Holds a handle to the muzzle's transform and not a fixed point, so the spawn place is looked
    // up on the object.
    weapon.AddAttribute<Gameplay::ParametersTag, SpawnPointAttribute>(
        nullptr,
        std::make_shared<SpawnPointAttribute>(Engine::ComponentHandle<Engine::Transform>(&muzzle.GetTransform())));
    weapon.AddAttribute<Fundamentals::StaticsTag, ProjectileContractAttribute>(
        nullptr, std::make_shared<ProjectileContractAttribute>(
                     std::make_shared<Services::Assets::ReferenceInstantiateContract<Projectile>>("Bullet")));

    // Added without a target. The tests keep the same shared attribute and set its value later,
    // which is how the unit learns of a target.
    unit.AddAttribute<VariablesTag, CombatTargetAttribute>(nullptr, target);
    // Starts without a value of its own; the charge writes the aim point here, and the first test
    // reads it back.
    unit.AddAttribute<VariablesTag, TargetPositionAttribute>();
    // Puts the weapon into the unit's device slot, so that the unit's side can find the weapon it
    // holds.
    auto slot = std::make_shared<DeviceAttribute>();
    slot->SetValue(DeviceAttribute::DeviceHandle(&weapon));
    unit.AddAttribute<VariablesTag, DeviceAttribute>(nullptr, slot);
    // Comes after the handlers are wired and the unit's attributes added, so the components find
    // both when they enable.
    unitObject.SetActive(true);
    animator.SetLayerWeight(animator.LayerIndex("Pistol Layer"), 1.0f);  // the layer the shoot state plays on
    weapon.Activate(unit);
  }

  // Looks under `EffectsTag` only, and takes the weapon as well as the unit, since a charge marks
  // both.
  template <class Marker>
  bool Has(const Fundamentals::IAttributable& container) const {
    return container.ContainAttribute<EffectsTag, Marker>();
  }
};

}  // namespace

TEST(ChargingWeapon, AUseChargesTheAnimationReleasesTheShotAndTheShotHitsTheTarget) {
  ChargingScene s;
  // The target must be set before `Use`, because the aim point is taken when the charge starts.
  s.target->SetValue(Engine::ComponentHandle<Engine::Component>(&s.body));
  EXPECT_TRUE(s.animator.GetBool("HaveTarget")) << "the unit's animator knows it has a target";
  s.scene.Step();

  s.weapon.Use();
  EXPECT_TRUE(s.Has<ChargingEffectAttribute>(s.weapon) && s.Has<ChargingEffectAttribute>(s.unit))
      << "the charge marks the weapon and its holder";
  EXPECT_TRUE(s.Has<AttackEffectAttribute>(s.weapon) && s.Has<AttackEffectAttribute>(s.unit));
  EXPECT_FALSE(s.Has<ShootEffectAttribute>(s.weapon)) << "no shot before the release";
  EXPECT_EQ(s.factory->spawns, 0);
  const glm::vec3 aim = s.unit.GetAttribute<VariablesTag, TargetPositionAttribute>()->Value();
  // The expected point is the target's transform at floor level, not its centre one metre higher.
  EXPECT_LT(glm::length(aim - glm::vec3(0.0f, 0.0f, 10.0f)), 1e-4f) << "the charge aims at where the target stands";

  s.weapon.Use();
  EXPECT_TRUE(s.weapon.IsCharging()) << "a second use while charging changes nothing";

  // The trigger plays the shoot state; its clip's event releases the charge; the weapon
  // marks its shot at the next update and the shoot handler spawns the shot.
  for (int i = 0; i < 30 && s.factory->spawns == 0; ++i) s.scene.Step();
  // The loop above ends at the first spawn or after 30 steps, so a release that never comes shows
  // up as a failed check here.
  EXPECT_NE(std::find(s.events.begin(), s.events.end(), "Shoot"), s.events.end()) << "the shoot clip played";
  EXPECT_FALSE(s.Has<ChargingEffectAttribute>(s.weapon) || s.Has<ChargingEffectAttribute>(s.unit))
      << "the release took the charge markers away";
  // An assertion, as the flight below makes no sense without a shot. Exactly one is expected
  // although `Use` was called twice.
  ASSERT_EQ(s.factory->spawns, 1) << "the released charge fires one shot";
  EXPECT_FALSE(s.weapon.IsCharging());

  // Gives time for the frame the factory waits and for the flight itself.
  s.scene.StepSeconds(1.0f);
  // Must stop the test on failure, since the next line reads the first element.
  ASSERT_EQ(s.factory->hits.size(), 1u) << "the shot reached the target's body";
  EXPECT_EQ(s.factory->hits[0], s.bodyCollider);

  // An empty handle means no target.
  s.target->SetValue({});
  EXPECT_FALSE(s.animator.GetBool("HaveTarget")) << "the flag follows the target going";
}

TEST(ChargingWeapon, OtherAnimationEventsDoNotReleaseAndDisablingTheReleaseEndsTheHoldersAttack) {
  ChargingScene s("Release");  // an event the shoot clip never raises
  s.target->SetValue(Engine::ComponentHandle<Engine::Component>(&s.body));
  s.weapon.Use();
  // Offers a foreign name directly to the handler; the clip then adds its own "Shoot" during the
  // steps below, which does not match "Release" either.
  s.release.HandleAnimationEvent("Footstep");
  // As many steps as the first test allows for its shot, so the absence of a shot means something.
  s.scene.Step(30);
  EXPECT_NE(std::find(s.events.begin(), s.events.end(), "Shoot"), s.events.end()) << "the shoot clip played";
  EXPECT_TRUE(s.Has<ChargingEffectAttribute>(s.weapon)) << "other events release nothing";
  EXPECT_EQ(s.factory->spawns, 0);

  // Ends the attack of the holder only; the weapon's charge is still pending until `Deactivate`
  // below.
  s.release.SetEnabled(false);
  EXPECT_FALSE(s.Has<AttackEffectAttribute>(s.unit)) << "the holder's attack ends with the release handler";

  s.weapon.Deactivate();
  // A few more frames, so that a shot fired late would still be counted.
  s.scene.Step(3);
  EXPECT_FALSE(s.weapon.IsCharging()) << "deactivating the weapon ends the pending charge";
  EXPECT_EQ(s.factory->spawns, 0) << "without a shot";
}

TEST(AimAttributeHandler, TheWeaponModelGoesToItsAimPlaceWhileTheHolderAimsAndBackToTheHip) {
  TestSupport::PhysicsScene scene;
  Engine::GameObject& holder = Off(scene.Make("Holder"));
  auto& unit = holder.AddComponent<UnitContainer>();
  auto& aim = holder.AddComponent<AimAttributeHandler>();
  // The model starts at the hip position, so the first check can pass only if the handler really
  // moved it.
  Engine::GameObject& model = scene.Make("Rifle", {0.3f, 1.2f, 0.1f});
  const glm::vec3 hip(0.3f, 1.2f, 0.1f), shoulder(0.0f, 1.5f, 0.3f);
  aim.SetAttributable(&unit);
  // Both places are handed over before the object is switched on, so the handler is complete when
  // it enables.
  aim.Configure(&model.GetTransform(), hip, shoulder);
  holder.SetActive(true);
  unit.AddAttribute<EffectsTag, AimEffectAttribute>();
  // The test never steps the scene, so the model has to be moved within the `AddAttribute` call
  // itself, not over later frames.
  EXPECT_LT(glm::length(model.GetTransform().Position() - shoulder), 1e-5f);
  // Adds and removes a marker under the same tag while aiming, which would show a handler that
  // reacts to any effect and not just to the aim.
  unit.AddAttribute<EffectsTag, ShootEffectAttribute>();
  unit.RemoveAttribute<EffectsTag, ShootEffectAttribute>();
  EXPECT_LT(glm::length(model.GetTransform().Position() - shoulder), 1e-5f) << "other markers move nothing";
  unit.RemoveAttribute<EffectsTag, AimEffectAttribute>();
  EXPECT_LT(glm::length(model.GetTransform().Position() - hip), 1e-5f);
}
