/*
 * Checks how skill attributes behave when set, taken over and copied, and how the workshop
 * component passes merges on to the store. The attribute tests work on bare objects. The workshop
 * test needs a scene for the component and a skills world whose store it changes.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "Fundamentals/Specifics/Attributes/IdAttribute.h"
#include "Skills/Specifics/Attributes/StartUpgradeAttribute.h"
#include "Skills/Specifics/Attributes/UpgradeKeyAttribute.h"
#include "Skills/Specifics/UpgradeWorkshop.h"
#include "SkillsWorld.h"
#include "Support/SceneBuilders.h"

using namespace SkillsTest;
using Skills::UpgradeKeyAttribute;

namespace {

// Each case starts from a fresh key holding "Weapon Pistol" and must raise OnChanged exactly once,
// even when the value stays the same.
TEST(SkillAttributesTest, UpgradeKeyRaisesOnEverySetAndTakesOverOnlyItsOwnClass) {
  struct Case {
    const char* name;
    std::function<void(UpgradeKeyAttribute&)> change;
    const char* value;
  };
  const UpgradeKeyAttribute rifle("Weapon Rifle");
  const Fundamentals::IdAttribute id("Weapon Rifle");
  // The last two lambdas hold rifle and id by reference, so both must outlive this table.
  const Case cases[] = {
      {"set of the held key", [](UpgradeKeyAttribute& a) { a.SetValue("Weapon Pistol"); }, "Weapon Pistol"},
      {"set of a new key", [](UpgradeKeyAttribute& a) { a.SetValue("Weapon Rifle"); }, "Weapon Rifle"},
      {"take over an upgrade key", [&](UpgradeKeyAttribute& a) { a.SetInstance(&rifle); }, "Weapon Rifle"},
      {"take over another class", [&](UpgradeKeyAttribute& a) { a.SetInstance(&id); }, "Weapon Pistol"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UpgradeKeyAttribute key("Weapon Pistol");
    int raised = 0;
    key.OnChanged.Subscribe([&](Fundamentals::IAttribute&) { ++raised; });
    c.change(key);
    EXPECT_EQ(key.Value(), c.value);
    EXPECT_EQ(raised, 1);
  }
  // Changing the copy must leave the source alone, so the copy has a value of its own.
  auto copy = std::static_pointer_cast<UpgradeKeyAttribute>(rifle.CopyInstance());
  copy->SetValue("Weapon Shotgun");
  EXPECT_EQ(rifle.Value(), "Weapon Rifle");
}

TEST(SkillAttributesTest, StartUpgradeCannotBeTakenOverOrCopied) {
  Skills::StartUpgradeAttribute marker;
  EXPECT_THROW(marker.SetInstance(&marker), std::logic_error);
  EXPECT_THROW(marker.CopyInstance(), std::logic_error);
}

// The store ends at level 2: the call before Construct counts for nothing, the merge gives 1, the
// upgrade gives 2, and the unknown "Turret Ghost" adds nothing.
TEST(SkillAttributesTest, TheWorkshopMergesTheNamedSkill) {
  SkillsWorld world;
  TestSupport::SceneWorld scene;
  world.AddSkill("Turret Rocket", 3, Kind::Turret);
  auto& workshop = scene.Make("Workshop").AddComponent<Skills::UpgradeWorkshop>();
  workshop.TryMerge(Skills::UpgradeId("Turret Rocket"));  // not injected yet: nothing happens
  workshop.Construct(world.store);
  workshop.TryMerge(Skills::UpgradeId("Turret Rocket"));
  workshop.TryUpgrade(Skills::UpgradeId("Turret Rocket"));
  workshop.TryUpgrade(Skills::UpgradeId("Turret Ghost"));
  EXPECT_EQ(world.store.GetMergeLevel("Turret Rocket"), 2);
}

}  // namespace
