/*
 * Checks how each weapon kind turns `Use`, `Refresh` and `Deactivate` into markers on two
 * containers, the weapon and the owner it was activated with. Both sides are compared as one text,
 * so a marker too many fails as surely as a missing one. A marker on the weapon is what makes it
 * busy, and the tests remove markers by hand to play the part of finished animations. Charging
 * weapons also need world steps, since their shot follows in an update after the release.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Combat/Specifics/Devices/BuffDevice.h"
#include "Combat/Specifics/Devices/ChargingWeaponDevice.h"
#include "Combat/Specifics/Devices/MeleeWeaponDevice.h"
#include "Combat/Specifics/Devices/RangedWeaponDevice.h"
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

class OwnerContainer : public Fundamentals::AttributableComponent {};

/// An owner and a weapon of kind W held by it.
template <class W>
struct HeldWeapon {
  TestSupport::SceneWorld world;
  OwnerContainer& owner = world.Make("Owner").AddComponent<OwnerContainer>();
  // Made inactive; `Activate` in the constructor switches it on and sets its owner.
  W& weapon = world.Make("Weapon", nullptr, false).AddComponent<W>();

  HeldWeapon() { weapon.Activate(owner); }
  // The separator stays when a side is empty: a weapon marked only with attack gives "attack | ",
  // and no markers at all give " | ".
  std::string Both() const { return Markers(weapon) + " | " + Markers(owner); }
};

/// A weapon kind, a marker already on the weapon and the markers after one `Use`.
struct UseCase {
  std::string name;
  // Erases the weapon type, so that one table can hold `UseOnce` for different classes.
  std::function<std::string(const std::function<void(Fundamentals::IAttributable&)>&)> run;
  // Null when the weapon starts without markers.
  std::function<void(Fundamentals::IAttributable&)> before;
  std::string after;  // "weapon markers | owner markers"
};

template <class W>
std::string UseOnce(const std::function<void(Fundamentals::IAttributable&)>& before) {
  // A fresh world for each case, so no marker carries over from one row to the next.
  HeldWeapon<W> h;
  // Marks the weapon alone, which is why a refused `Use` shows as an empty owner side.
  if (before) before(h.weapon);
  h.weapon.Use();
  h.world.Step();
  return h.Both();
}

template <class M>
void Mark(Fundamentals::IAttributable& weapon) {
  weapon.AddAttribute<EffectsTag, M>();
}

}  // namespace

TEST(WeaponKinds, UseMarksTheWeaponAndItsOwnerUnlessTheWeaponIsBusy) {
  // A kind is blocked by its own action marker and, except for the buff, by a reload. A required
  // reload blocks nothing: the ranged weapon still shoots and ends with "shoot required | shoot".
  // Melee asks for a reload on each use, hence "required attack" on the weapon, while its owner
  // gets the attack alone. The plain usable device sets no markers.
  const std::vector<UseCase> cases = {
      {"ranged", UseOnce<RangedWeaponDevice>, nullptr, "shoot | shoot"},
      {"ranged shooting", UseOnce<RangedWeaponDevice>, Mark<ShootEffectAttribute>, "shoot | "},
      {"ranged reloading", UseOnce<RangedWeaponDevice>, Mark<ReloadEffectAttribute>, "reload | "},
      {"ranged needing a refresh", UseOnce<RangedWeaponDevice>, Mark<ReloadRequiredAttribute>,
       "shoot required | shoot"},
      {"melee", UseOnce<MeleeWeaponDevice>, nullptr, "required attack | attack"},
      {"melee attacking", UseOnce<MeleeWeaponDevice>, Mark<AttackEffectAttribute>, "attack | "},
      {"melee reloading", UseOnce<MeleeWeaponDevice>, Mark<ReloadEffectAttribute>, "reload | "},
      {"melee needing a refresh", UseOnce<MeleeWeaponDevice>, Mark<ReloadRequiredAttribute>,
       "required attack | attack"},
      {"buff", UseOnce<BuffDevice>, nullptr, "buff | buff"},
      {"buff cooling down", UseOnce<BuffDevice>, Mark<UseBuffEffect>, "buff | "},
      {"charging", UseOnce<ChargingWeaponDevice>, nullptr, "attack charging | attack charging"},
      {"charging shooting", UseOnce<ChargingWeaponDevice>, Mark<ShootEffectAttribute>, "shoot | "},
      {"charging reloading", UseOnce<ChargingWeaponDevice>, Mark<ReloadEffectAttribute>, "reload | "},
      {"charging charged", UseOnce<ChargingWeaponDevice>, Mark<ChargingEffectAttribute>, "charging | "},
      {"usable device", UseOnce<UsableDevice>, nullptr, " | "},
  };
  for (const UseCase& c : cases) EXPECT_EQ(c.run(c.before), c.after) << c.name;
}

TEST(WeaponKinds, ARangedWeaponThatReloadsAfterEachShotWaitsForBothMarkers) {
  HeldWeapon<RangedWeaponDevice> h;
  h.weapon.SetReloadAfterShot(true);
  h.weapon.Use();
  // Refused, since the first use left both markers on the weapon.
  h.weapon.Use();
  EXPECT_EQ(h.Both(), "shoot reload | shoot reload");
  // The owner is cleared so that a marker reappearing there can only come from a later `Use`.
  h.owner.RemoveAttribute<EffectsTag, ShootEffectAttribute>();
  h.owner.RemoveAttribute<EffectsTag, ReloadEffectAttribute>();
  // Leaves the weapon with reload alone, which must be enough to block the next use.
  h.weapon.RemoveAttribute<EffectsTag, ShootEffectAttribute>();
  h.weapon.Use();
  EXPECT_EQ(h.Both(), "reload | ") << "still reloading";
  h.weapon.RemoveAttribute<EffectsTag, ReloadEffectAttribute>();
  h.weapon.Use();
  EXPECT_EQ(h.Both(), "shoot reload | shoot reload");
}

TEST(WeaponKinds, RefreshClearsTheRequestAndStartsAReload) {
  {
    HeldWeapon<MeleeWeaponDevice> melee;
    melee.weapon.Use();
    // With the attack taken from both sides, only the weapon's reload request from `Use` is left
    // for `Refresh` to turn into a reload.
    melee.owner.RemoveAttribute<EffectsTag, AttackEffectAttribute>();
    melee.weapon.RemoveAttribute<EffectsTag, AttackEffectAttribute>();
    melee.weapon.Refresh();
    EXPECT_EQ(melee.Both(), "reload | reload");
  }
  HeldWeapon<RangedWeaponDevice> ranged;
  // Added by hand, because a ranged weapon's `Use` does not request a reload.
  ranged.weapon.AddAttribute<EffectsTag, ReloadRequiredAttribute>();
  ranged.weapon.Refresh();
  EXPECT_EQ(ranged.Both(), "reload | reload");
}

TEST(WeaponKinds, DeactivateTakesTheOwnersMarkersEvenWhenTheWeaponStays) {
  {
    HeldWeapon<RangedWeaponDevice> ranged;
    ranged.weapon.SetKeepOnDeactivate(true);
    ranged.weapon.SetReloadAfterShot(true);
    ranged.weapon.Use();
    // Of the three markers now on the weapon, this request is the one expected to be gone after
    // `Deactivate`; shoot and reload stay.
    ranged.weapon.AddAttribute<EffectsTag, ReloadRequiredAttribute>();
    ranged.weapon.Deactivate();
    EXPECT_EQ(ranged.Both(), "shoot reload | ") << "the weapon's own markers go with its handlers";
    EXPECT_EQ(ranged.weapon.Owner(), &ranged.owner);
    EXPECT_TRUE(ranged.weapon.GetGameObject().ActiveSelf());
  }

  // Without the keep setting, the weapon also loses its own markers and its owner, and its object
  // is switched off.
  HeldWeapon<MeleeWeaponDevice> melee;
  melee.weapon.Use();
  melee.weapon.Deactivate();
  EXPECT_EQ(melee.Both(), " | ");
  EXPECT_EQ(melee.weapon.Owner(), nullptr);
  EXPECT_FALSE(melee.weapon.GetGameObject().ActiveSelf());
}

TEST(WeaponKinds, AChargedShotWaitsForItsReleaseAndIgnoresUseMeanwhile) {
  HeldWeapon<ChargingWeaponDevice> h;
  h.weapon.Use();
  // Time alone must not release the charge: after three steps the markers are unchanged.
  h.world.Step(3);
  EXPECT_TRUE(h.weapon.IsCharging());
  EXPECT_EQ(h.Both(), "attack charging | attack charging");

  // The owner's animation takes its charge and attack markers; a use in between changes nothing.
  h.owner.RemoveAttribute<EffectsTag, ChargingEffectAttribute>();
  h.owner.RemoveAttribute<EffectsTag, AttackEffectAttribute>();
  h.weapon.Use();
  h.world.Step();
  EXPECT_EQ(h.Both(), "attack charging | ");

  // Taking the weapon's own charging marker is the release; the owner's was taken earlier without
  // effect.
  h.weapon.RemoveAttribute<EffectsTag, ChargingEffectAttribute>();
  EXPECT_EQ(h.Both(), "attack | ") << "the shot follows at the next update, not inside the release";
  h.world.Step();
  // The weapon's attack marker dates from the first `Use` and is still on; the owner's was
  // removed, so it gets shoot alone.
  EXPECT_EQ(h.Both(), "shoot attack | shoot");
  EXPECT_FALSE(h.weapon.IsCharging());
}

TEST(WeaponKinds, DeactivateCancelsAPendingChargeWithoutAShot) {
  HeldWeapon<ChargingWeaponDevice> h;
  // Makes a shot fired by mistake show up twice, as shoot and as reload.
  h.weapon.SetReloadAfterShot(true);
  h.weapon.Use();
  h.world.Step();
  h.weapon.Deactivate();
  EXPECT_FALSE(h.weapon.IsCharging());
  // Gives a charge that was not really cancelled three updates in which to fire.
  h.world.Step(3);
  EXPECT_EQ(Markers(h.weapon), "attack") << "no shot, no reload after a cancelled charge";
  EXPECT_EQ(Markers(h.owner), "attack charging") << "the owner's animation markers go with its own handlers";

  // Clears the leftover attack, so the final "attack charging" must come from the new use.
  h.weapon.RemoveAttribute<EffectsTag, AttackEffectAttribute>();
  h.weapon.Activate(h.owner);
  h.weapon.Use();
  EXPECT_TRUE(h.weapon.IsCharging()) << "a new charge starts after reactivation";
  EXPECT_EQ(Markers(h.weapon), "attack charging");
}
