/*
 * Checks which attributes a projectile takes from the weapon that fires it, from that weapon's
 * owner and from a parent projectile, and which are removed or left out. Each test builds a fresh
 * world, puts attributes on its objects, calls the builder and reads the projectile back. The
 * owner plays a part only once the gun has been activated with it. A lookup needs the tag as well
 * as the type, since a count can sit under characteristics on the weapon and under variables on
 * the projectile.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Combat/Specifics/Attributes/DeviceAttribute.h"
#include "Combat/Specifics/Projectile.h"
#include "Combat/Specifics/Projectiles/ProjectilesBuilder.h"
#include "DpsManager/Specifics/Attributes/DamageSourceAttribute.h"
#include "Engine/Scene/Transform.h"
#include "Fundamentals/Basics/AttributableContainer.h"
#include "Fundamentals/Specifics/Attributes/IdAttribute.h"
#include "Fundamentals/Specifics/Components/AttributableComponent.h"
#include "Fundamentals/Specifics/Tags/AttributeModelTags.h"
#include "Status/Basics/ImposedStatusesAttribute.h"
#include "Status/Basics/ImposedStatusesSelectedAttribute.h"
#include "Support/RecordingDevice.h"
#include "Support/SceneBuilders.h"
#include "Vocabulary/Attributes/CharacteristicNumbers.h"
#include "Vocabulary/Attributes/CombatNumbers.h"
#include "Vocabulary/Attributes/CombatTargetAttribute.h"
#include "Vocabulary/Attributes/DeathAttribute.h"
#include "Vocabulary/Attributes/GameplayMarkers.h"
#include "Vocabulary/Attributes/GameplayPositions.h"
#include "Vocabulary/Attributes/MovementSpeedAttribute.h"
#include "Vocabulary/Attributes/UnitAttribute.h"
#include "Vocabulary/Tags/EquipmentsTags.h"
#include "Vocabulary/Tags/GameplayTags.h"

using namespace Implementations;
using namespace Implementations::Combat;
using Equipments::CharacteristicsTag;
using Gameplay::EffectsTag;
using Gameplay::ParametersTag;
using Gameplay::StatusesTag;
using Gameplay::VariablesTag;

namespace {

// Adds nothing to its base; it gives the tests a distinct component type to hold the wielder's
// attributes.
class Owner : public Fundamentals::AttributableComponent {};

// Makes an attribute whose maximum equals its value, which lets tests see whether a later write is
// held to that maximum. Strings and string lists take only a value. The type is deduced from the
// argument, so a bare string literal would go down the numeric branch; pass a std::string instead.
template <class T, class V>
std::shared_ptr<T> Make(V value) {
  auto attribute = std::make_shared<T>();
  if constexpr (std::is_same_v<V, std::string> || std::is_same_v<V, std::vector<std::string>>) {
    attribute->SetValue(value);
  } else {
    attribute->SetMaxValue(value);
    attribute->SetValue(value);
  }
  return attribute;
}

/// A projectile at (0, 2, 0) and a gun held by an owner that aims at a target.
struct BuildWorld {
  // Must stay the first member: the references below are initialised from objects it makes.
  TestSupport::SceneWorld world;
  Projectile& projectile = world.Make("Shot").AddComponent<Projectile>();
  Owner& owner = world.Make("Owner").AddComponent<Owner>();
  Engine::GameObject& targetObject = world.Make("Target");
  TestSupport::RecordingDevice& gun = world.Make("Gun").AddComponent<TestSupport::RecordingDevice>();

  BuildWorld() {
    projectile.GetGameObject().GetTransform().SetPosition({0, 2, 0});
    // The target sits on the owner, not on the gun, so a projectile can get it only through an
    // armed gun.
    owner.AddAttribute<VariablesTag, CombatTargetAttribute>(
        nullptr, std::make_shared<CombatTargetAttribute>(targetObject.GetTransform().Handle()));
  }
  // Takes the tag as a value so that a call names just the attribute type. The tests dereference
  // the result directly, so the attribute must be present.
  template <class T>
  auto Get(auto tag) {
    return projectile.GetAttribute<decltype(tag), T>();
  }
};

// Dereferences the attribute without a check, so call it only after the combat values have been
// set up.
std::string DamageSource(const Projectile& projectile) {
  return projectile.GetAttribute<Fundamentals::DynamicsTag, DpsManager::DamageSourceAttribute>()->Value();
}

}  // namespace

TEST(ProjectilesBuilder, TheDamageSourceIsTheFirstNameFoundAlongItsChain) {
  struct Case {
    const char* what;
    bool armed;        // the gun has an owner
    bool ownerUnit;    // the owner has a unit id
    bool id;           // the gun has an id
    bool unit;         // the gun itself has a unit id
    std::string expected;
  };
  // The rows switch sources off to expose the next one. In the second, the owner has no unit id
  // and the gun's id beats its own unit id. In the third, the owner has a unit id again, but the
  // gun was never activated with it, so the gun's id is used.
  for (const Case& c : {Case{"wielding unit first", true, true, true, true, "Walker"},
                        Case{"then the origin's id", true, false, true, true, "pistol"},
                        Case{"an unarmed device's id", false, true, true, true, "pistol"},
                        Case{"then its unit id", false, false, false, true, "Turret"},
                        Case{"then its name", false, false, false, false, "Gun"}}) {
    SCOPED_TRACE(c.what);
    // A new world for each row keeps attributes from one case out of the next.
    BuildWorld w;
    if (c.ownerUnit) w.owner.AddAttribute<ParametersTag, Units::UnitAttribute>(nullptr, std::make_shared<Units::UnitAttribute>("Walker"));
    if (c.id) w.gun.AddAttribute<Fundamentals::StaticsTag, Fundamentals::IdAttribute>(nullptr, std::make_shared<Fundamentals::IdAttribute>("pistol"));
    if (c.unit) w.gun.AddAttribute<ParametersTag, Units::UnitAttribute>(nullptr, std::make_shared<Units::UnitAttribute>("Turret"));
    if (c.armed) w.gun.Activate(w.owner);
    ProjectilesBuilder::SetupCombatValues(w.projectile, &w.gun);
    EXPECT_EQ(DamageSource(w.projectile), c.expected);
  }
  BuildWorld w;
  // A bare container is no scene component and has no ids here, so this reaches the fallback at
  // the very end of the chain.
  const Fundamentals::AttributableContainer container;
  ProjectilesBuilder::SetupCombatValues(w.projectile, &container);
  EXPECT_EQ(DamageSource(w.projectile), "Attributable");
}

TEST(ProjectilesBuilder, AnArmedDeviceGivesTargetChanceAndCountsAndRemovesCountsItLacks) {
  BuildWorld w;
  w.gun.Activate(w.owner);
  // What a pooled projectile kept from a shot of another weapon.
  w.projectile.AddAttribute<VariablesTag, RicochetAmountAttribute>(nullptr, Make<RicochetAmountAttribute>(2));
  w.projectile.AddAttribute<VariablesTag, RicochetDistanceAttribute>(nullptr, Make<RicochetDistanceAttribute>(4.0f));
  w.projectile.AddAttribute<VariablesTag, PenetrationAmountAttribute>(nullptr, Make<PenetrationAmountAttribute>(1));
  // Starts at 0.5 so that the zero expected below must come from the builder.
  w.projectile.AddAttribute<VariablesTag, Equipments::DoubleDamageChanceAttribute>(
      nullptr, Make<Equipments::DoubleDamageChanceAttribute>(0.5f));
  ProjectilesBuilder::SetupCombatValues(w.projectile, &w.gun);
  EXPECT_EQ((w.Get<CombatTargetAttribute>(VariablesTag{})->Value().Get()), &w.targetObject.GetTransform());
  EXPECT_EQ((w.Get<DeviceAttribute>(VariablesTag{})->Value().Get()), &w.gun);
  // The gun has no such chance, and unlike the counts the attribute is reset to zero rather than
  // removed.
  EXPECT_EQ((w.Get<Equipments::DoubleDamageChanceAttribute>(VariablesTag{})->Value()), 0.0f);
  EXPECT_FALSE((w.projectile.ContainAttribute<VariablesTag, RicochetAmountAttribute>()));
  EXPECT_FALSE((w.projectile.ContainAttribute<VariablesTag, PenetrationAmountAttribute>()));
  EXPECT_EQ((w.Get<RicochetDistanceAttribute>(VariablesTag{})->Value()), 4.0f) << "the distance stays";

  // A weapon with counts gives them forced, past the projectile attribute's own maximum.
  w.gun.AddAttribute<CharacteristicsTag, RicochetAmountAttribute>(nullptr, Make<RicochetAmountAttribute>(3));
  w.gun.AddAttribute<CharacteristicsTag, RicochetDistanceAttribute>(nullptr, Make<RicochetDistanceAttribute>(5.0f));
  ProjectilesBuilder::SetupCombatValues(w.projectile, &w.gun);
  // The first call removed this count, so the second call has to add it anew.
  EXPECT_EQ((w.Get<RicochetAmountAttribute>(VariablesTag{})->Value()), 3);
  // The distance kept from before was made with a maximum of 4, so reading 5 shows that this
  // maximum did not cap it.
  EXPECT_EQ((w.Get<RicochetDistanceAttribute>(VariablesTag{})->Value()), 5.0f);
}

TEST(ProjectilesBuilder, AnEndBelowTheMuzzleIsRaisedUnlessShootingDownIsAllowed) {
  struct Case {
    bool canShootDown;
    glm::vec3 end;
  };
  // The muzzle is at height 2. Without permission to shoot down, the end (0, -1, 6) is lifted to
  // (0, 2, 6); with it, (0, -1, 4) is kept.
  for (const Case c : {Case{false, {0, 2, 6}}, Case{true, {0, -1, 4}}}) {
    BuildWorld w;
    w.gun.AddAttribute<CharacteristicsTag, MovementSpeedAttribute>(nullptr, Make<MovementSpeedAttribute>(30.0f));
    ProjectilesBuilder::SetupMovementValues(w.projectile, &w.gun, c.canShootDown ? glm::vec3(0, -1, 4) : glm::vec3(0, -1, 6),
                                            c.canShootDown);
    // The start is the projectile's own position, which the fixture set, so a projectile must be
    // placed before this step runs.
    EXPECT_EQ((w.Get<StartPositionAttribute>(VariablesTag{})->Value()), glm::vec3(0, 2, 0));
    EXPECT_EQ((w.Get<EndPositionAttribute>(VariablesTag{})->Value()), c.end);
    // In the second case this is (0, -3, 4), whose length of 5 is the distance to the end.
    EXPECT_EQ((w.Get<MoveDirectionAttribute>(VariablesTag{})->Value()), c.end - glm::vec3(0, 2, 0))
        << "unnormalised: its length is the distance to the end";
    EXPECT_EQ((w.Get<MovementSpeedAttribute>(CharacteristicsTag{})->Value()), 30.0f);
  }
}

TEST(ProjectilesBuilder, OnlyStatsTheProjectileCarriesAreTakenFromTheWeapon) {
  BuildWorld w;
  // Carried with a value and maximum of 1, so the 12 expected below also has to get past that
  // maximum.
  w.projectile.AddAttribute<CharacteristicsTag, Equipments::DamageAttribute>(nullptr, Make<Equipments::DamageAttribute>(1.0f));
  w.gun.AddAttribute<CharacteristicsTag, Equipments::DamageAttribute>(nullptr, Make<Equipments::DamageAttribute>(12.0f));
  w.gun.AddAttribute<CharacteristicsTag, Equipments::DoubleDamageChanceAttribute>(
      nullptr, Make<Equipments::DoubleDamageChanceAttribute>(0.3f));
  ProjectilesBuilder::SetupCharacteristicsValues(w.projectile, &w.gun);
  EXPECT_EQ((w.Get<Equipments::DamageAttribute>(CharacteristicsTag{})->Value()), 12.0f);
  // The gun's chance is not handed over, because the projectile had no such attribute to fill.
  EXPECT_FALSE((w.projectile.ContainAttribute<CharacteristicsTag, Equipments::DoubleDamageChanceAttribute>()));
}

TEST(ProjectilesBuilder, SelectedStatusesJoinTheImposedOnesOnlyWhenTheTargetWasTappedAndNeverChangeTheWeapon) {
  for (const bool tapped : {false, true}) {
    SCOPED_TRACE(tapped);
    BuildWorld w;
    w.gun.AddAttribute<StatusesTag, Status::ImposedStatusesAttribute>(
        nullptr, Make<Status::ImposedStatusesAttribute>(std::vector<std::string>{"burn", "slow"}));
    // The status "slow" is in both lists on purpose: the joined list must hold it once, giving
    // burn, slow, stun.
    w.gun.AddAttribute<StatusesTag, Status::ImposedStatusesSelectedAttribute>(
        nullptr, Make<Status::ImposedStatusesSelectedAttribute>(std::vector<std::string>{"slow", "stun"}));
    // A marker without a value; its presence alone decides whether the selected statuses join.
    if (tapped) w.gun.AddAttribute<EffectsTag, TargetSelectedAttribute>();
    ProjectilesBuilder::SetupStatusesValues(w.projectile, &w.gun);
    const auto imposed = w.Get<Status::ImposedStatusesAttribute>(StatusesTag{});
    ASSERT_TRUE(imposed);
    const std::vector<std::string> expected =
        tapped ? std::vector<std::string>{"burn", "slow", "stun"} : std::vector<std::string>{"burn", "slow"};
    EXPECT_EQ(imposed->Value(), expected);
    EXPECT_FALSE((w.projectile.ContainAttribute<StatusesTag, Status::ImposedStatusesSelectedAttribute>()));
    // Joining must work on a separate list. If it extended the weapon's own, "stun" would carry
    // over into later shots whose target was not tapped.
    EXPECT_EQ((w.gun.GetAttribute<StatusesTag, Status::ImposedStatusesAttribute>()->Value()),
              (std::vector<std::string>{"burn", "slow"}))
        << "the weapon's own list is left as it was";
  }
}

TEST(ProjectilesBuilder, AChildTakesItsParentsAttributesButNoEffectMarkers) {
  BuildWorld w;
  w.gun.Activate(w.owner);
  // Gives the parent a device under the variables tag, so the child's copy can be checked across
  // more than one tag.
  ProjectilesBuilder::SetupCombatValues(w.projectile, &w.gun);
  w.projectile.AddAttribute<StatusesTag, Status::ImposedStatusesAttribute>(
      nullptr, Make<Status::ImposedStatusesAttribute>(std::vector<std::string>{"toxin"}));
  // Marks the parent as dying before the child is set up. Were the marker copied, the child would
  // begin its flight already marked dead.
  w.projectile.AddAttribute<EffectsTag, DeathAttribute>();
  Projectile& child = w.world.Make("Child").AddComponent<Projectile>();
  ProjectilesBuilder::SetupCharacteristics(child, w.projectile);
  // The child refers to the very same gun as its parent, not to another device with equal values.
  EXPECT_EQ((child.GetAttribute<VariablesTag, DeviceAttribute>()->Value().Get()), &w.gun);
  EXPECT_EQ((child.GetAttribute<StatusesTag, Status::ImposedStatusesAttribute>()->Value()),
            (std::vector<std::string>{"toxin"}));
  EXPECT_FALSE((child.ContainAttribute<EffectsTag, DeathAttribute>()));
}
