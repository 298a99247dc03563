/*
 * Exercises the buff tool's handler by putting a use marker on the tool and stepping the world
 * frame by frame. The next frame performs the buff and starts a cooldown of attack rate plus buff
 * duration, at whose end the marker is taken off again. One fixture holds a tool alone and is used
 * for the timing. The other surrounds the tool with a player, a turret, a support and their
 * weapons, and reads the effect from their damage values.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Combat/Specifics/Devices/MeleeWeaponDevice.h"
#include "Combat/Specifics/Devices/RangedWeaponDevice.h"
#include "CompanionWorld.h"
#include "Fundamentals/Specifics/Components/AttributableComponent.h"
#include "Status/Basics/AttributeOperationData.h"
#include "Status/Basics/ImposedStatusesAttribute.h"
#include "Status/Basics/OperationData.h"
#include "Status/Basics/StatusData.h"
#include "Status/Basics/StatusesConfig.h"
#include "Status/Basics/StatusesManager.h"
#include "Status/Specifics/AttributesController.h"
#include "Status/Specifics/StatusesController.h"
#include "Support/SceneBuilders.h"
#include "Turrets/Specifics/Buff/DeviceUseBuffEffectAttributeHandler.h"
#include "Vocabulary/Attributes/CharacteristicNumbers.h"
#include "Vocabulary/Attributes/GameplayMarkers.h"
#include "Vocabulary/Attributes/StatusMarkers.h"
#include "Vocabulary/Attributes/SupportTypeAttribute.h"
#include "Vocabulary/Tags/EquipmentsTags.h"
#include "Vocabulary/Tags/GameplayTags.h"

using namespace Implementations;
using Gameplay::EffectsTag;

namespace {

class ToolContainer : public Fundamentals::AttributableComponent {};

/// A buff tool with attack rate 0.5 s and buff duration 0.5 s, and no units controller.
struct BuffTool {
  // The references below are bound in declaration order, each from the member above it, so these
  // members cannot be reordered. The world owns the objects they refer to.
  TestSupport::SceneWorld world;
  Engine::GameObject& object = world.Make("Tool", nullptr, false);
  ToolContainer& tool = object.AddComponent<ToolContainer>();
  Turrets::DeviceUseBuffEffectAttributeHandler& handler =
      object.AddComponent<Turrets::DeviceUseBuffEffectAttributeHandler>();

  BuffTool() {
    handler.SetAttributable(&tool);
    Set<Equipments::CharacteristicsTag, Equipments::AttackRateAttribute>(0.5f);
    Set<Gameplay::StatusesTag, Status::CheerBuffDurationAttribute>(0.5f);
    object.SetActive(true);
  }
  template <class Tag, class T>
  void Set(float value) {
    auto attribute = tool.GetAttribute<Tag, T>();
    if (!attribute) {
      attribute = std::make_shared<T>();
      tool.AddAttribute<Tag, T>(nullptr, attribute);
    }
    attribute->SetMaxValue(value);
    attribute->SetValue(value);
  }
  bool Marked() const { return tool.ContainAttribute<EffectsTag, Combat::UseBuffEffect>(); }
};

}  // namespace

// The cooldown is 0.5 s + 0.5 s = 1 s, or 60 frames. At 50 frames after the buff the marker must
// still be there; at 62, about 1.03 s, it must be gone and the tool ready.
TEST(BuffTool, WithoutUnitsTheToolStillCoolsDownForAttackRatePlusDurationThenReleasesItsMarker) {
  BuffTool t;
  t.tool.AddAttribute<EffectsTag, Combat::UseBuffEffect>();
  t.world.Step();  // the buff frame
  EXPECT_TRUE(t.handler.OnCooldown());
  t.world.Step(50);  // 50/60 s: below 1 s
  EXPECT_TRUE(t.Marked());
  t.world.Step(12);
  EXPECT_FALSE(t.Marked());
  EXPECT_FALSE(t.handler.OnCooldown());
}

TEST(BuffTool, TheCooldownReReadsTheAttackRate) {
  BuffTool t;
  t.tool.AddAttribute<EffectsTag, Combat::UseBuffEffect>();
  t.world.Step();
  // Lowered after the cooldown has begun. With the rate of 0.5 s from the start, the marker would
  // stay for 1 s; reading it again leaves only the 0.5 s duration, which 32 frames, about 0.53 s,
  // exceed.
  t.Set<Equipments::CharacteristicsTag, Equipments::AttackRateAttribute>(0.0f);
  t.world.Step(32);  // past the 0.5 s duration alone
  EXPECT_FALSE(t.Marked());
}

TEST(BuffTool, ARequestWhileCoolingDownStartsNoSecondCooldown) {
  BuffTool t;
  t.tool.AddAttribute<EffectsTag, Combat::UseBuffEffect>();
  // Includes the buff frame, so the second request comes about halfway through the first cooldown.
  t.world.Step(30);
  t.tool.RemoveAttribute<EffectsTag, Combat::UseBuffEffect>();
  t.tool.AddAttribute<EffectsTag, Combat::UseBuffEffect>();  // a request mid-cooldown
  t.world.Step(32);                                          // just past 1 s from the first buff
  // In all 62 frames have passed. A cooldown begun by the second request would have run until
  // about 1.5 s and kept its marker here.
  EXPECT_FALSE(t.Marked()) << "the first cooldown releases the marker; the second request started nothing";
  EXPECT_FALSE(t.handler.OnCooldown());
  // One more second shows that the ignored request was not stored and started late either.
  t.world.Step(60);
  EXPECT_FALSE(t.handler.OnCooldown());
}

namespace {

/// A status "Cheer" that halves the damage (under `CharacteristicsTag`) for 60 s.
std::shared_ptr<Status::StatusesConfig> CheerStatus() {
  auto operation = std::make_shared<Status::OperationData>();
  operation->SetOperationType(Status::OperationType::Multiply);
  operation->SetSpecificValue(0.5f);
  // Far longer than the roughly 1.2 s that the test steps, so the status never expires by itself
  // and damage returns to 10 only when the status is removed.
  operation->SetSpecificDuration(60.0f);
  auto entry = std::make_shared<Status::AttributeOperationData>(
      std::make_shared<Equipments::CharacteristicsTag>(), std::make_shared<Equipments::DamageAttribute>(), operation);
  auto config = std::make_shared<Status::StatusesConfig>();
  config->StatusDatas().push_back(std::make_shared<Status::StatusData>(
      "Cheer", false, std::vector<std::shared_ptr<Status::AttributeOperationData>>{entry}));
  return config;
}

/// The player's side of `TurretTests::CompanionWorld` made buffable: the player with a
/// ranged main and a melee second weapon, a turret without weapons and a support with a
/// main weapon, each unit and weapon with damage 10 and its own statuses; and a buff tool
/// (attack rate 0.5 s, buff duration 0.5 s, imposing "Cheer") that finds the units
/// controller under "Player Units".
struct BuffedSide {
  TurretTests::CompanionWorld w;
  Status::StatusesManager statuses;
  // Borrowed pointers, added by MakeBuffable. The constructor fills it with six entries: player,
  // turret, support and three weapons.
  std::vector<std::pair<std::string, Fundamentals::IAttributable*>> buffable;
  Engine::GameObject& toolObject = w.world.Make("Tool", nullptr, false);
  ToolContainer& tool = toolObject.AddComponent<ToolContainer>();
  Turrets::DeviceUseBuffEffectAttributeHandler& handler =
      toolObject.AddComponent<Turrets::DeviceUseBuffEffectAttributeHandler>();

  // The statuses manager is constructed first because each controller made below is handed it. The
  // units and their weapons are finished before the tool's object is activated at the end.
  BuffedSide() {
    statuses.Construct(CheerStatus());
    MakeBuffable("player", w.playerObject, w.player);
    w.player.SetControllers(w.playerObject.GetComponent<Status::AttributesController>(),
                            w.playerObject.GetComponent<Status::StatusesController>());
    Arm<Combat::MainDeviceAttribute, Combat::RangedWeaponDevice>(w.player, "player's main weapon");
    Arm<Combat::SecondDeviceAttribute, Combat::MeleeWeaponDevice>(w.player, "player's second weapon");
    auto turret = w.Create(TurretTests::Definition<>("Rocket"));
    auto support = w.Create(TurretTests::Definition<Units::SupportTypeAttribute>("Baseball"));
    // Creation finishes over frames, so the world is stepped before the results are read.
    w.world.Step(2);
    for (auto [name, unit] :
         {std::pair{"turret", turret.Result().Get()}, std::pair{"support", support.Result().Get()}}) {
      MakeBuffable(name, unit->GetGameObject(), *unit);
      // MakeBuffable sees its target only as an attribute container, so the unit is told about its
      // two controllers separately here.
      unit->SetControllers(unit->GetGameObject().GetComponent<Status::AttributesController>(),
                           unit->GetGameObject().GetComponent<Status::StatusesController>());
    }
    Arm<Combat::MainDeviceAttribute, Combat::RangedWeaponDevice>(*support.Result().Get(), "support's weapon");

    // The key must match the id given to the handler below, which is how the tool finds the units.
    w.data.SetData<Turrets::PlayerUnitsController>("Player Units", &w.controller);
    handler.SetAttributable(&tool);
    handler.SetUnitsControllerId("Player Units");
    handler.Construct(w.data);
    Set<Equipments::CharacteristicsTag, Equipments::AttackRateAttribute>(0.5f);
    Set<Gameplay::StatusesTag, Status::CheerBuffDurationAttribute>(0.5f);
    auto imposed = std::make_shared<Status::ImposedStatusesAttribute>();
    imposed->SetValue({"Cheer"});
    tool.AddAttribute<Gameplay::StatusesTag, Status::ImposedStatusesAttribute>(nullptr, imposed);
    toolObject.SetActive(true);
  }

  void MakeBuffable(const std::string& name, Engine::GameObject& object, Fundamentals::IAttributable& container) {
    auto damage = std::make_shared<Equipments::DamageAttribute>();
    damage->SetMaxValue(10.0f);
    damage->SetValue(10.0f);
    // Added before the attributes controller is linked and initialised for this same tag and type,
    // so the attribute it manages already exists.
    container.AddAttribute<Equipments::CharacteristicsTag, Equipments::DamageAttribute>(nullptr, damage);
    auto& attributes = object.AddComponent<Status::AttributesController>();
    attributes.AddAttributeController(std::make_shared<Equipments::CharacteristicsTag>(),
                                      std::make_shared<Equipments::DamageAttribute>());
    attributes.SetLink(&container);
    attributes.Initialize();
    auto& controller = object.AddComponent<Status::StatusesController>();
    controller.Construct(statuses);
    controller.SetAttributesController(&attributes);
    buffable.emplace_back(name, &container);
  }

  template <class Slot, class Weapon>
  void Arm(Units::Unit& unit, const std::string& name) {
    // The weapon is a child object with its own damage and status controllers. A buff on the unit
    // therefore does not change the weapon's number; the weapon has to be reached itself.
    auto& weapon = w.world.Make(name, &unit.GetGameObject()).AddComponent<Weapon>();
    MakeBuffable(name, weapon.GetGameObject(), weapon);
    auto slot = std::make_shared<Slot>();
    slot->SetValue(Combat::DeviceAttribute::DeviceHandle(&weapon));
    unit.AddAttribute<Gameplay::VariablesTag, Slot>(nullptr, slot);
  }

  template <class Tag, class T>
  void Set(float value) {
    auto attribute = std::make_shared<T>();
    attribute->SetMaxValue(value);
    attribute->SetValue(value);
    tool.AddAttribute<Tag, T>(nullptr, attribute);
  }

  // Only leaves the marker on the tool; the buff itself waits for the next frame.
  void Request() { tool.AddAttribute<EffectsTag, Combat::UseBuffEffect>(); }
  void ClearBuffs() {
    for (auto& [name, container] : buffable)
      if (auto* component = dynamic_cast<Engine::Component*>(container))
        component->GetGameObject().GetComponent<Status::StatusesController>()->RemoveStatus("Cheer");
  }
  static float Damage(const Fundamentals::IAttributable& container) {
    return container.GetAttribute<Equipments::CharacteristicsTag, Equipments::DamageAttribute>()->Value();
  }
};

}  // namespace

TEST(BuffTool, TheBuffReachesEveryUnitOfTheControllerAndEachOfTheirWeaponsOnceACooldown) {
  BuffedSide s;
  // The player counts as a unit of the controller next to the turret and the support. With the
  // three weapons that makes the six buffable entries.
  ASSERT_EQ(s.w.controller.Units().size(), 3u);
  ASSERT_EQ(s.buffable.size(), 6u);
  s.Request();
  // No frame has run since the request, so the damage is still the full 10.
  for (const auto& [name, container] : s.buffable) EXPECT_FLOAT_EQ(BuffedSide::Damage(*container), 10.0f) << name;
  s.w.world.Step();  // the buff frame
  for (const auto& [name, container] : s.buffable)
    EXPECT_FLOAT_EQ(BuffedSide::Damage(*container), 5.0f) << name << " is buffed";

  // A request while cooling down changes nothing.
  s.ClearBuffs();
  // The marker is still present during the cooldown, so it is removed first to make the next call
  // a real new request. The buffs were cleared just before, so a second cast would show as 5
  // instead of 10.
  s.tool.RemoveAttribute<EffectsTag, Combat::UseBuffEffect>();
  s.Request();
  s.w.world.Step(30);  // within the 1 s cooldown
  for (const auto& [name, container] : s.buffable)
    EXPECT_FLOAT_EQ(BuffedSide::Damage(*container), 10.0f) << name << " is not buffed again while cooling down";

  // Once the marker has gone, a new request buffs again.
  s.w.world.Step(40);
  // By now 71 frames have passed since the request, about 1.18 s, which is beyond the 1 s
  // cooldown.
  ASSERT_FALSE((s.tool.ContainAttribute<EffectsTag, Combat::UseBuffEffect>()));
  s.Request();
  // The expected value is again 5 and not 2.5, because the first buff was removed before this
  // cast.
  s.w.world.Step();
  for (const auto& [name, container] : s.buffable)
    EXPECT_FLOAT_EQ(BuffedSide::Damage(*container), 5.0f) << name << " is buffed by the next cast";
}
