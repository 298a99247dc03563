/*
 * Covers the unit component together with what is attached around it: type attributes, data
 * definitions, the linker, the provider, the enemies group and the attributes controller. A
 * definition is applied onto a unit, which updates what it holds, copies what it lacks and leaves
 * statics and dynamics out. Deaths are raised by adding a marker attribute, so a test has to
 * remove the marker before it can raise another. Several objects are made inactive first, because
 * linking and group subscriptions start when the object is enabled and their setup must be
 * finished by then.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Data/Basics/DataManager.h"
#include "Engine/Core/Log.h"
#include "Engine/Injection/ContainerBuilder.h"
#include "Engine/Injection/Resolver.h"
#include "Fundamentals/Basics/Attributable.h"
#include "Fundamentals/Specifics/Attributes/FloatAttribute.h"
#include "Fundamentals/Specifics/Attributes/IdAttribute.h"
#include "Fundamentals/Specifics/Attributes/StringAttribute.h"
#include "Fundamentals/Specifics/Tags/AttributeModelTags.h"
#include "Status/Basics/OperationInfo.h"
#include "Status/Specifics/AttributesController.h"
#include "Support/SceneBuilders.h"
#include "Support/UnitWorld.h"
#include "Units/Basics/UnitData.h"
#include "Units/Specifics/Components/AttributableLinker.h"
#include "Units/Specifics/Components/EnemiesGroup.h"
#include "Units/Specifics/Components/Unit.h"
#include "Units/Specifics/Components/UnitProvider.h"
#include "Vocabulary/Attributes/AbilityTypeAttribute.h"
#include "Vocabulary/Attributes/CombatTargetAttribute.h"
#include "Vocabulary/Attributes/DeathAttribute.h"
#include "Vocabulary/Attributes/EliteEnemyTypeAttribute.h"
#include "Vocabulary/Attributes/EnemyTypeAttribute.h"
#include "Vocabulary/Attributes/PlayerTypeAttribute.h"
#include "Vocabulary/Attributes/SupportTypeAttribute.h"
#include "Vocabulary/Attributes/TurretTypeAttribute.h"
#include "Vocabulary/Attributes/UnitAttribute.h"
#include "Vocabulary/Attributes/WeaponAbilityTypeAttribute.h"
#include "Vocabulary/Interfaces/ILinkedAttributable.h"
#include "Vocabulary/Interfaces/IUnit.h"
#include "Vocabulary/Tags/EquipmentsTags.h"
#include "Vocabulary/Tags/GameplayTags.h"

using namespace Implementations;
using Equipments::CharacteristicsTag;
using Fundamentals::FloatAttribute;
using Fundamentals::IAttribute;
using Fundamentals::ITag;
using Gameplay::EffectsTag;
using Gameplay::ParametersTag;

namespace {

std::shared_ptr<FloatAttribute> Float(float value, float min, float max) {
  return TestSupport::BoundedAttribute<FloatAttribute>(value, min, max);
}

/// Counts the add events of a container.
struct AddedLog {
  std::vector<std::shared_ptr<IAttribute>> added;
  // The handler captures this and stays subscribed, so the log must stay at its address for as
  // long as attributes are added to the container.
  explicit AddedLog(Fundamentals::IAttributable& container) {
    container.OnAttributeAdded.Subscribe(
        [this](const std::shared_ptr<ITag>&, const std::shared_ptr<IAttribute>& a) { added.push_back(a); });
  }
};

}  // namespace

TEST(UnitAttributes, KindsNameTheirCategoryAndCopiesKeepTheirClass) {
  struct Case {
    std::shared_ptr<Units::UnitTypeAttribute> attribute;
    std::string type;
  };
  const std::vector<Case> cases = {
      {std::make_shared<Units::AbilityTypeAttribute>(), "Ability"},
      {std::make_shared<Units::WeaponAbilityTypeAttribute>(), "Weapon"},
      {std::make_shared<Units::SupportTypeAttribute>(), "Support"},
      {std::make_shared<Units::TurretTypeAttribute>(), "Turret"},
      {std::make_shared<Units::EnemyTypeAttribute>("Boss"), "Boss"},
      {std::make_shared<Units::EliteEnemyTypeAttribute>("Brute"), "Brute"},
      {std::make_shared<Units::PlayerTypeAttribute>(), ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.attribute->Type(), c.type);
    // The class check matters as much as the name: a copy that fell back to the base class could
    // keep the text and still stop answering queries for its own kind.
    const auto copy = std::static_pointer_cast<Units::UnitTypeAttribute>(c.attribute->CopyInstance());
    EXPECT_TRUE(Fundamentals::IsSameClass(*copy, *c.attribute)) << c.type;
    EXPECT_EQ(copy->Type(), c.type);
  }
  // An elite answers an enemy query; an enemy does not answer an elite query.
  Units::UnitData data;
  // Queries accept derived classes under the same tag, so the rule follows the inheritance: an
  // elite is an enemy, not the reverse.
  data.AddAttribute<Fundamentals::StaticsTag, Units::EliteEnemyTypeAttribute>();
  EXPECT_TRUE((data.ContainAttribute<Fundamentals::StaticsTag, Units::EnemyTypeAttribute>()));
  Units::UnitData plain;
  plain.AddAttribute<Fundamentals::StaticsTag, Units::EnemyTypeAttribute>();
  EXPECT_FALSE((plain.ContainAttribute<Fundamentals::StaticsTag, Units::EliteEnemyTypeAttribute>()));
}

TEST(UnitAttributes, UnitIdAnnouncesOnlyARealChange) {
  // The two events fire in a fixed order, OnChanged first and then OnValueChanged with the id,
  // which is why the expected log comes in pairs.
  Units::UnitAttribute unit;
  std::vector<std::string> log;
  unit.OnChanged.Subscribe([&](IAttribute&) { log.push_back("changed"); });
  unit.OnValueChanged.Subscribe([&](const std::string& id) { log.push_back("value:" + id); });
  unit.SetValue("");        // empty held: announced
  unit.SetValue("walker");  // new id: announced
  unit.SetValue("walker");  // same non-empty id: nothing
  // SetInstance takes the value out of another attribute of the same class. The temporary lives
  // until the end of the statement, and the new id is announced as with SetValue.
  unit.SetInstance(std::make_shared<Units::UnitAttribute>("brute").get());
  unit.SetInstance(std::make_shared<Fundamentals::StringAttribute>().get());  // another class: nothing
  EXPECT_EQ(log, (std::vector<std::string>{"changed", "value:", "changed", "value:walker", "changed", "value:brute"}));
}

TEST(Unit, ApplyDataAttributesUpdatesHeldCopiesMissingAndSkipsStaticsAndDynamics) {
  TestSupport::SceneWorld world;
  auto& unit = world.Make("Unit").AddComponent<Units::Unit>();
  auto health = Float(1.0f, 0.0f, 1.0f);
  unit.AddAttribute<CharacteristicsTag, FloatAttribute>(nullptr, health);
  // The log subscribes after the health was added, so it counts only what applying the data adds.
  AddedLog log(unit);

  Units::UnitData data;
  auto authoredHealth = Float(100.0f, 0.0f, 100.0f);
  auto speed = std::make_shared<Units::UnitAttribute>("speedy");
  data.AddAttribute<CharacteristicsTag, FloatAttribute>(nullptr, authoredHealth);
  data.AddAttribute<ParametersTag, Units::UnitAttribute>(nullptr, speed);
  // This entry and the dynamics one below exist in the definition only; the last two checks of
  // this part show that neither tag reaches the unit.
  data.AddAttribute<Fundamentals::StaticsTag, Fundamentals::IdAttribute>(nullptr, std::make_shared<Fundamentals::IdAttribute>("walker"));
  data.AddAttribute<Fundamentals::DynamicsTag, Fundamentals::StringAttribute>();

  unit.ApplyDataAttributes(data);
  // The held health took the definition's numbers in place, without an add event.
  EXPECT_EQ((unit.GetAttribute<CharacteristicsTag, FloatAttribute>()), health);
  EXPECT_FLOAT_EQ(health->Value(), 100.0f);
  EXPECT_FLOAT_EQ(health->MaxValue(), 100.0f);
  // The missing attribute arrived as a copy of its own.
  ASSERT_EQ(log.added.size(), 1u);
  const auto copied = unit.GetAttribute<ParametersTag, Units::UnitAttribute>();
  ASSERT_TRUE(copied);
  // The unit needs its own copy: sharing the definition's attribute would let a change on one unit
  // show up in the definition and in other units made from it.
  EXPECT_NE(copied, speed);
  EXPECT_EQ(copied->Value(), "speedy");
  EXPECT_FALSE((unit.ContainAttribute<Fundamentals::StaticsTag, Fundamentals::IdAttribute>()));
  EXPECT_FALSE((unit.ContainAttribute<Fundamentals::DynamicsTag, Fundamentals::StringAttribute>()));

  // A reused unit starts from the definition's numbers again.
  health->SetValue(3.0f);
  // The maximum of 7 lies below the definition's value of 100, so the second apply has to restore
  // the range as well as the value.
  health->SetMaxValue(7.0f);
  unit.ApplyDataAttributes(data);
  EXPECT_FLOAT_EQ(health->Value(), 100.0f);
  EXPECT_FLOAT_EQ(health->MaxValue(), 100.0f);
  // Still one: by the second apply the unit holds both attributes, so they are updated and not
  // added.
  EXPECT_EQ(log.added.size(), 1u);
}

TEST(Unit, ThroughItsInterfaceItGivesItsContainerObjectDeathAndRelease) {
  TestSupport::SceneWorld world;
  Engine::GameObject& object = world.Make("Unit");
  auto& unit = object.AddComponent<Units::Unit>();
  Units::IUnit& asUnit = unit;
  // The unit has several base classes whose addresses may differ, so the cast to the container
  // base makes the two pointers comparable.
  EXPECT_EQ(&asUnit.AsAttributable(), static_cast<Fundamentals::IAttributable*>(&unit));
  EXPECT_EQ(&asUnit.UnitObject(), &object);
  // What holds only the container or a handle finds the interface.
  EXPECT_EQ(dynamic_cast<Units::IUnit*>(static_cast<Fundamentals::IAttributable*>(&unit)), &asUnit);
  EXPECT_EQ(Engine::ComponentHandle<Units::IUnit>(&asUnit).Get(), &asUnit);

  int deaths = 0;
  const Engine::SubscriptionToken token = asUnit.SubscribeDead([&] { ++deaths; });
  unit.AddAttribute<EffectsTag, Combat::DeathAttribute>();
  EXPECT_EQ(deaths, 1);
  asUnit.UnsubscribeDead(token);
  // Adding a marker that is already present raises nothing, so without this removal the count
  // would stay at 1 even if the subscription were still live.
  unit.RemoveAttribute<EffectsTag, Combat::DeathAttribute>();
  unit.AddAttribute<EffectsTag, Combat::DeathAttribute>();
  EXPECT_EQ(deaths, 1) << "unsubscribed";

  bool alive = false;
  // The second callable is asked whether the subscriber is still there. It keeps answering false
  // here, so the death below is not passed on, although the subscription was never removed.
  asUnit.SubscribeDead([&] { ++deaths; }, [&] { return alive; });
  unit.RemoveAttribute<EffectsTag, Combat::DeathAttribute>();
  unit.AddAttribute<EffectsTag, Combat::DeathAttribute>();
  EXPECT_EQ(deaths, 1) << "a subscriber whose owner is gone is skipped";

  int releases = 0;
  // Release called through the interface must reach the same event that an asset owner listens to.
  unit.OnReleased().Subscribe([&](Services::Assets::IAssetInstance&) { ++releases; });
  asUnit.Release();
  EXPECT_EQ(releases, 1);
}

TEST(Unit, RaisesOnDeadForTheDeathMarkerWhileEnabledAndReleasesWhenDisabled) {
  TestSupport::SceneWorld world;
  Engine::GameObject& object = world.Make("Unit");
  auto& unit = object.AddComponent<Units::Unit>();
  int deaths = 0;
  int releases = 0;
  // The event passes the unit itself, so one handler can serve many units and tell them apart.
  unit.OnDead.Subscribe([&](Units::Unit& dead) {
    EXPECT_EQ(&dead, &unit);
    ++deaths;
  });
  unit.OnReleased().Subscribe([&](Services::Assets::IAssetInstance&) { ++releases; });

  unit.AddAttribute<Gameplay::VariablesTag, Combat::DeathAttribute>();  // another tag: not a death
  EXPECT_EQ(deaths, 0);
  unit.AddAttribute<EffectsTag, Combat::DeathAttribute>();
  EXPECT_EQ(deaths, 1);
  unit.AddAttribute<EffectsTag, Combat::DeathAttribute>();  // already present: no add, no second death
  EXPECT_EQ(deaths, 1);
  EXPECT_TRUE((unit.ContainAttribute<EffectsTag, Combat::DeathAttribute>()));  // the unit keeps the marker

  // Disabling has two effects: the unit is released once, and it stops watching for the death
  // marker.
  object.SetActive(false);
  world.Step();
  EXPECT_EQ(releases, 1);
  unit.RemoveAttribute<EffectsTag, Combat::DeathAttribute>();
  unit.AddAttribute<EffectsTag, Combat::DeathAttribute>();  // disabled: not watched
  EXPECT_EQ(deaths, 1);

  // The marker added while disabled is cleared first, so that the add after enabling is a real one
  // and raises the second death.
  unit.RemoveAttribute<EffectsTag, Combat::DeathAttribute>();
  object.SetActive(true);
  world.Step();
  unit.AddAttribute<EffectsTag, Combat::DeathAttribute>();
  EXPECT_EQ(deaths, 2);
}

namespace {

/// A linked component that records the containers it is handed.
class RecordingLinked : public Engine::Component, public Units::ILinkedAttributable {
 public:
  // Must be set before the object is enabled, since SetLink writes through it without a check.
  std::vector<std::string>* log = nullptr;
  std::string label;
  // The cast shows which container arrived: the label is followed by ":unit" only if the link is a
  // unit.
  void SetLink(Fundamentals::IAttributable& link) override {
    log->push_back(label + (dynamic_cast<Units::Unit*>(&link) ? ":unit" : ":other"));
  }
};

}  // namespace

TEST(AttributableLinker, HandsTheContainerToEachLinkedInOrderAtEveryEnable) {
  TestSupport::SceneWorld world;
  // Made inactive so that the linker's list is complete before the first enable hands anything
  // out.
  Engine::GameObject& object = world.Make("Unit", nullptr, false);
  auto& unit = object.AddComponent<Units::Unit>();
  std::vector<std::string> log;
  // Added to the object in the opposite order to the linker's list, so the expected "first" before
  // "second" proves that the list decides and not the component order.
  auto& second = object.AddComponent<RecordingLinked>();
  auto& first = object.AddComponent<RecordingLinked>();
  second.log = first.log = &log;
  second.label = "second";
  first.label = "first";
  auto& linker = object.AddComponent<Units::AttributableLinker>();
  linker.SetTypeObject(&unit);
  linker.AddLinked(&first);
  linker.AddLinked(&second);
  linker.AddLinked(&object.GetTransform());  // not a linked kind: skipped

  object.SetActive(true);
  world.Step();
  EXPECT_EQ(log, (std::vector<std::string>{"first:unit", "second:unit"}));
  object.SetActive(false);
  object.SetActive(true);
  world.Step();
  // Two links at each of two enables make 4; the transform adds none.
  EXPECT_EQ(log.size(), 4u);
}

TEST(AttributableLinker, LinksTheUnitsAttributesController) {
  TestSupport::SceneWorld world;
  Engine::GameObject& object = world.Make("Unit", nullptr, false);
  auto& unit = object.AddComponent<Units::Unit>();
  auto& attributes = object.AddComponent<Status::AttributesController>();
  auto& linker = object.AddComponent<Units::AttributableLinker>();
  linker.SetTypeObject(&unit);
  linker.AddLinked(&attributes);
  object.SetActive(true);
  // Checked without a step: the link is already made when SetActive returns.
  EXPECT_EQ(attributes.GetAttributable(), &unit);
}

TEST(UnitProvider, PublishesItsUnitAndRemovesTheEntryWhenDestroyed) {
  TestSupport::SceneWorld world;
  Engine::GameObject& object = world.Make("Player");
  auto& unit = object.AddComponent<Units::Unit>();
  auto& provider = object.AddComponent<Units::UnitProvider>();
  // Name and unit must be set before the injection, because injecting the provider is what
  // publishes them.
  provider.Set("Player", &unit);

  Data::DataManager data;
  Engine::ContainerBuilder builder;
  builder.RegisterInstance(data).AsSelf();
  auto resolver = builder.Build();
  resolver->Inject(provider);
  EXPECT_EQ(data.GetData<Units::Unit>("Player"), &unit);
  EXPECT_EQ(data.GetData<Units::IUnit>("Player"), static_cast<Units::IUnit*>(&unit)) << "and under its interface";

  // The entries have to go with the provider; otherwise the data manager would go on handing out a
  // pointer to a destroyed unit. The step lets the destruction finish.
  world.scenes.Destroy(object);
  world.Step();
  EXPECT_EQ(data.GetData<Units::Unit>("Player"), nullptr);
  EXPECT_EQ(data.GetData<Units::IUnit>("Player"), nullptr);
}

TEST(EnemiesGroup, ANewTargetGoesToMembersWithoutOneOnlyWhileEnabled) {
  TestSupport::SceneWorld world;
  Engine::GameObject& groupObject = world.Make("Group", nullptr, false);
  // The group's object is still inactive, so its members can be added and given targets without
  // any sharing.
  auto& group = groupObject.AddComponent<Units::EnemiesGroup>();
  auto& player = world.Make("Player").AddComponent<TestSupport::RecordingComponent>();
  auto& turret = world.Make("Turret").AddComponent<TestSupport::RecordingComponent>();
  const Engine::ComponentHandle<Engine::Component> playerTarget(&player);
  const Engine::ComponentHandle<Engine::Component> turretTarget(&turret);

  std::vector<std::shared_ptr<Combat::CombatTargetAttribute>> targets;
  for (int i = 0; i < 4; ++i) {
    auto& unit = world.Make("Enemy" + std::to_string(i)).AddComponent<Units::Unit>();
    auto target = std::make_shared<Combat::CombatTargetAttribute>();
    unit.AddAttribute<Gameplay::VariablesTag, Combat::CombatTargetAttribute>(nullptr, target);
    targets.push_back(target);
    // Membership depends on the target attribute, so it has to be on the unit before this call.
    group.AddUnit(&unit);
  }
  group.AddUnit(&world.Make("Unarmed").AddComponent<Units::Unit>());  // no target attribute: left out
  targets[0]->SetValue(turretTarget);
  targets[1]->SetValue(turretTarget);

  targets[2]->SetValue(playerTarget);  // disabled group: nobody else hears
  EXPECT_FALSE(targets[3]->HasTarget());
  // Clearing the third target leaves the first two members on the turret and the last two empty
  // when the group is enabled.
  targets[2]->SetValue({});

  groupObject.SetActive(true);
  targets[2]->SetValue({});  // an empty target is ignored
  EXPECT_FALSE(targets[3]->HasTarget());
  // A member that already had a target switches to another, and that too counts as a new target
  // for the group to pass on.
  targets[0]->SetValue(playerTarget);
  // The two without a target get it; the one with a target keeps its own.
  EXPECT_EQ(targets[2]->Value(), playerTarget);
  EXPECT_EQ(targets[3]->Value(), playerTarget);
  EXPECT_EQ(targets[1]->Value(), turretTarget);
}

TEST(Unit, ApplyDataAttributesRecapturesTheStackBaseAndOperationsGoToTheController) {
  // The float attribute names the kind whose stack the world sets up; the health added below is
  // the one that stack works on.
  TestSupport::UnitWorld w(std::make_shared<FloatAttribute>());
  Units::Unit& unit = w.unit;
  auto& stack = w.stack;
  auto health = Float(1.0f, 0.0f, 1.0f);
  unit.AddAttribute<CharacteristicsTag, FloatAttribute>(nullptr, health);

  Units::UnitData data;
  data.AddAttribute<CharacteristicsTag, FloatAttribute>(nullptr, Float(100.0f, 0.0f, 100.0f));
  unit.ApplyDataAttributes(data);
  EXPECT_TRUE(stack.IsInitialized());
  // The base is the definition's 100 and not the 1 held before. With the old base, the
  // multiplication below would give 1.5.
  EXPECT_FLOAT_EQ(stack.BaseValue(), 100.0f);

  unit.ApplyOperationInfo(Status::OperationInfo("Meta Modifier",
                                                {std::make_shared<CharacteristicsTag>(), std::make_shared<FloatAttribute>()},
                                                Status::OperationType::Multiply, 1.5f, true, 0.0f, false));
  // 100 * 1.5 = 150, above the definition's maximum of 100.
  EXPECT_FLOAT_EQ(health->Value(), 150.0f);

  // Without a statuses controller the status is dropped with a warning naming the unit and the id.
  Engine::LogCapture capture;
  // This world's unit has no statuses controller, so the call must end in the warning and not in a
  // failure.
  unit.ApplyStatus("Slow", nullptr);
  EXPECT_TRUE(capture.Contains(Engine::LogLevel::Warning, "Unit: status \"Slow\" not applied"));
}
