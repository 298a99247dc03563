/*
 * Each test builds an inactive game object, wires a handler to its marker container and only then
 * activates it, so the handler wakes fully set up. The test then adds or removes markers, or
 * raises animation events, and reads the result from the markers left over, from a child object's
 * active state or from the log. Most effects are expected inside the triggering call itself; the
 * hitbox pulse is the one that ends with the next world step.
 */
#include <gtest/gtest.h>

#include <string>

#include "Combat/Specifics/Attacks/FlashlightShineAttributeHandler.h"
#include "Combat/Specifics/Attacks/StopAttackAttributeHandler.h"
#include "Combat/Specifics/Attacks/UnitHitboxAttackAttributeHandler.h"
#include "Combat/Specifics/Attacks/UnitShootAttributeHandler.h"
#include "Combat/Specifics/Attributes/DeviceAttribute.h"
#include "Combat/Specifics/Devices/RangedWeaponDevice.h"
#include "Combat/Specifics/Weapons/ExtraDamageAttributeHandler.h"
#include "Combat/Specifics/Weapons/TargetSelectedAttributeHandler.h"
#include "Combat/Specifics/Weapons/UnitUseBuffEffectAttributeHandler.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Core/Log.h"
#include "Fundamentals/Specifics/Components/AttributableComponent.h"
#include "Support/SceneBuilders.h"
#include "Vocabulary/Attributes/GameplayMarkers.h"
#include "Vocabulary/Tags/GameplayTags.h"
#include "WeaponMarkers.h"

using namespace Implementations;
using namespace Implementations::Combat;
using Gameplay::EffectsTag;
using WeaponTests::Markers;

namespace {

// Adds nothing to its base; it gives the tests a component type to attach as the marker container.
class UnitContainer : public Fundamentals::AttributableComponent {};

/// A unit with an animator, a hitbox child and the handler H.
template <class H>
struct AttackingUnit {
  // Members initialise in declaration order: the world must exist before the object, and the
  // object before the components and the child made on it.
  TestSupport::SceneWorld world;
  Engine::GameObject& object = world.Make("Unit", nullptr, false);
  UnitContainer& unit = object.AddComponent<UnitContainer>();
  Engine::Animator& animator = object.AddComponent<Engine::Animator>();
  H& handler = object.AddComponent<H>();
  Engine::GameObject& hitbox = world.Make("Hitbox", &object, false);

  // The object was made inactive so that the handler has its container, animator and hitbox before
  // activation enables it.
  AttackingUnit() {
    handler.SetAttributable(&unit);
    handler.SetAnimator(&animator);
    // Compiles the call only for handlers that have `SetHitbox`, so the same fixture also serves
    // the shoot, buff and stop handlers.
    if constexpr (requires { handler.SetHitbox(hitbox); }) handler.SetHitbox(hitbox);
    object.SetActive(true);
  }
  // Raises the animator's event directly with just the name filled in, so no clip has to play.
  void Event(const std::string& name) {
    Engine::AnimationEventInfo info;
    info.name = name;
    animator.OnAnimationEvent.Raise(info);
  }
};

}  // namespace

TEST(UnitAttacks, TheUnitsShotMarkerLivesOnlyWithinItsAdd) {
  AttackingUnit<UnitShootAttributeHandler> u;
  // No world step follows, so the handler must take the marker off before this call returns.
  u.unit.AddAttribute<EffectsTag, ShootEffectAttribute>();
  EXPECT_EQ(Markers(u.unit), "");
}

TEST(UnitAttacks, TheHoldersBuffMarkerLivesOnlyWithinItsAdd) {
  AttackingUnit<UnitUseBuffEffectAttributeHandler> u;
  u.unit.AddAttribute<EffectsTag, UseBuffEffect>();
  // The inner parentheses keep the comma between the template arguments from splitting the macro's
  // argument.
  EXPECT_FALSE((u.unit.ContainAttribute<EffectsTag, UseBuffEffect>()));
}

TEST(UnitAttacks, AMarkedProjectileShowsTheExtraDamageParticle) {
  TestSupport::SceneWorld world;
  Engine::GameObject& object = world.Make("Projectile", nullptr, false);
  auto& projectile = object.AddComponent<UnitContainer>();
  auto& handler = object.AddComponent<ExtraDamageAttributeHandler>();
  // Both children start in the opposite of the expected state, default off and extra on, so the
  // first two checks pass only if enabling sets both.
  Engine::GameObject& plain = world.Make("Default", &object, false);
  Engine::GameObject& extra = world.Make("Extra", &object, true);
  handler.SetAttributable(&projectile);
  handler.SetParticles(&plain.GetTransform(), &extra.GetTransform());
  object.SetActive(true);
  EXPECT_TRUE(plain.ActiveSelf()) << "an unmarked projectile shows its default look when enabled";
  EXPECT_FALSE(extra.ActiveSelf());

  projectile.AddAttribute<EffectsTag, ExtraDamageAttribute>();
  EXPECT_FALSE(plain.ActiveSelf());
  EXPECT_TRUE(extra.ActiveSelf());
  projectile.RemoveAttribute<EffectsTag, ExtraDamageAttribute>();
  EXPECT_TRUE(extra.ActiveSelf()) << "removing the marker keeps the look";

  // A pooled projectile enabled again with the marker shows the extra look at once, and without it the default.
  object.SetActive(false);
  // The extra look was still showing when the object went off; with the marker gone, enabling must
  // bring back the default.
  object.SetActive(true);
  EXPECT_TRUE(plain.ActiveSelf());
  EXPECT_FALSE(extra.ActiveSelf());
  object.SetActive(false);
  // Added while the object is inactive, and checked only after it is enabled again.
  projectile.AddAttribute<EffectsTag, ExtraDamageAttribute>();
  object.SetActive(true);
  EXPECT_FALSE(plain.ActiveSelf());
  EXPECT_TRUE(extra.ActiveSelf());
}

TEST(UnitAttacks, TheAttackEventPulsesTheHitboxForOneFrameAndEndsTheAttack) {
  AttackingUnit<UnitHitboxAttackAttributeHandler> u;
  u.unit.AddAttribute<EffectsTag, AttackEffectAttribute>();
  u.Event("Footstep");
  EXPECT_FALSE(u.hitbox.ActiveSelf()) << "other animation events deal no contact damage";
  // The hitbox goes on inside the event, while the attack marker stays until the pulse ends with
  // the step.
  u.Event("Attack");
  EXPECT_TRUE(u.hitbox.ActiveSelf());
  EXPECT_EQ(Markers(u.unit), "attack");
  u.world.Step();
  EXPECT_FALSE(u.hitbox.ActiveSelf());
  EXPECT_EQ(Markers(u.unit), "");

  // Two events in one attack pulse twice; the second finds the marker gone already.
  u.unit.AddAttribute<EffectsTag, AttackEffectAttribute>();
  u.Event("Attack");
  u.world.Step();
  // The marker went with the first pulse, so this shows that a pulse needs only the event, not a
  // running attack.
  u.Event("Attack");
  EXPECT_TRUE(u.hitbox.ActiveSelf());
  u.world.Step();
  EXPECT_FALSE(u.hitbox.ActiveSelf());
}

TEST(UnitAttacks, DisablingEndsAPulseAndTheAttack) {
  AttackingUnit<UnitHitboxAttackAttributeHandler> u;
  u.unit.AddAttribute<EffectsTag, AttackEffectAttribute>();
  u.Event("Attack");
  // Disabling must finish the pulse itself: no step runs between this call and the two checks.
  u.handler.SetEnabled(false);
  EXPECT_FALSE(u.hitbox.ActiveSelf());
  EXPECT_EQ(Markers(u.unit), "");
  u.Event("Attack");
  EXPECT_FALSE(u.hitbox.ActiveSelf()) << "a disabled handler no longer listens";
  u.handler.SetEnabled(true);
  u.unit.AddAttribute<EffectsTag, AttackEffectAttribute>();
  // A pulse lasts one step, so two steps would expose an old pulse end still pending, which would
  // strip the new marker.
  u.world.Step(2);
  EXPECT_EQ(Markers(u.unit), "attack") << "the ended pulse takes nothing from a later attack";
}

TEST(UnitAttacks, AStopRequestEndsTheAttackAtOnce) {
  AttackingUnit<StopAttackAttributeHandler> u;
  u.unit.AddAttribute<EffectsTag, AttackEffectAttribute>();
  // Adding the request must remove both the running attack and the request itself before the call
  // returns.
  u.unit.AddAttribute<EffectsTag, StopAttackAttribute>();
  EXPECT_EQ(Markers(u.unit), "");
  EXPECT_FALSE((u.unit.ContainAttribute<EffectsTag, StopAttackAttribute>()));
}

TEST(UnitAttacks, TheLightShinesWhileItsMarkerHolds) {
  TestSupport::SceneWorld world;
  Engine::GameObject& weaponObject = world.Make("Weapon", nullptr, false);
  auto& weapon = weaponObject.AddComponent<UnitContainer>();
  auto& handler = weaponObject.AddComponent<FlashlightShineAttributeHandler>();
  Engine::GameObject& light = world.Make("Light", &weaponObject, false);
  handler.SetAttributable(&weapon);
  handler.SetLightObject(light);
  weaponObject.SetActive(true);
  weapon.AddAttribute<EffectsTag, ShineEffectAttribute>();
  EXPECT_TRUE(light.ActiveSelf());
  weapon.RemoveAttribute<EffectsTag, ShineEffectAttribute>();
  EXPECT_FALSE(light.ActiveSelf());
}

TEST(UnitAttacks, ASelectedTargetIsMirroredOntoTheHeldDevice) {
  TestSupport::SceneWorld world;
  Engine::GameObject& unitObject = world.Make("Unit", nullptr, false);
  auto& unit = unitObject.AddComponent<UnitContainer>();
  unitObject.AddComponent<TargetSelectedAttributeHandler>().SetAttributable(&unit);
  auto& device = world.Make("Weapon").AddComponent<RangedWeaponDevice>();
  // The test keeps its own pointer to the slot so that it can put a device in later, once the
  // handler is already enabled.
  auto slot = std::make_shared<DeviceAttribute>();
  unit.AddAttribute<Gameplay::VariablesTag, DeviceAttribute>(nullptr, slot);
  unitObject.SetActive(true);

  Engine::LogCapture log;
  unit.AddAttribute<EffectsTag, TargetSelectedAttribute>();
  // The slot holds no device yet, so the handler logs an error when the marker arrives.
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Device does not exist!"));
  // Taken off so that the next add starts again from an unmarked unit.
  unit.RemoveAttribute<EffectsTag, TargetSelectedAttribute>();

  slot->SetValue(DeviceAttribute::DeviceHandle(&device));
  unit.AddAttribute<EffectsTag, TargetSelectedAttribute>();
  EXPECT_TRUE((device.ContainAttribute<EffectsTag, TargetSelectedAttribute>()));
  EXPECT_TRUE((unit.ContainAttribute<EffectsTag, TargetSelectedAttribute>())) << "the unit keeps its marker";
  // Removal is mirrored as well: taking the unit's marker must clear the device's copy.
  unit.RemoveAttribute<EffectsTag, TargetSelectedAttribute>();
  EXPECT_FALSE((device.ContainAttribute<EffectsTag, TargetSelectedAttribute>()));
}
