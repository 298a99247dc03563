/*
 * Follows a status from its config data to the unit's speed: the manager looks up the id,
 * StatusesController checks immunities and turns the data into operations, and
 * AttributesController routes these to the stack of their tag and class. Most tests share one
 * wired scene with a base speed of 10 and tell from the speed whether a status got through. The
 * rest cover hits that impose statuses, reading the JSON config with its errors, and registering
 * the manager for injection.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Injection/ContainerBuilder.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Engine/Serialization/JsonError.h"
#include "Fundamentals/Specifics/Components/AttributableComponent.h"
#include "Status/Basics/ImposedStatusesAttribute.h"
#include "Status/Basics/StatusesManager.h"
#include "Status/Installers/StatusesManagerInstaller.h"
#include "Status/Specifics/AttributesController.h"
#include "Status/Specifics/StatusesController.h"
#include "Status/Specifics/StatusesDamageReceiver.h"
#include "StatusTestKit.h"
#include "Support/SceneBuilders.h"
#include "Support/TestContent.h"
#include "Vocabulary/Attributes/StatusMarkers.h"

using namespace StatusTestKit;

namespace {

class UnitContainer : public AttributableComponent {};

/// A multiply-speed status whose factor is read from the origin's speed.
std::shared_ptr<StatusData> SpeedStatus(const std::string& id, bool refresh, float duration, bool fromOrigin = false) {
  auto operation = std::make_shared<OperationData>();
  operation->SetOperationType(OperationType::Multiply);
  // With fromOrigin the factor is looked up on whatever object the status is applied from.
  // Otherwise it is a fixed 0.5, which turns the base of 10 into 5.
  if (fromOrigin) operation->SetValueAttribute(Key<StatusesTag, SpeedAttribute>());
  else operation->SetSpecificValue(0.5f);
  operation->SetSpecificDuration(duration);
  // The entry targets the dynamics speed, the one stack that StatusWorld sets up.
  auto entry = std::make_shared<AttributeOperationData>(std::make_shared<DynamicsTag>(), std::make_shared<SpeedAttribute>(), operation);
  return std::make_shared<StatusData>(id, refresh, std::vector<std::shared_ptr<AttributeOperationData>>{entry});
}

// Applying one of the applied statuses starts the group, which then blocks its immune statuses for
// the given number of seconds.
TemporaryImmuneStatusData Group(std::string name, std::vector<std::string> applied, std::vector<std::string> immune, float duration) {
  TemporaryImmuneStatusData group;
  group.groupName = std::move(name);
  group.appliedStatuses = std::move(applied);
  group.immuneStatuses = std::move(immune);
  group.immuneDuration = duration;
  return group;
}

struct StatusWorld {
  TestSupport::SceneWorld world;
  std::shared_ptr<StatusesConfig> config = std::make_shared<StatusesConfig>();
  StatusesManager manager;
  Engine::GameObject& object = world.Make("Unit");
  UnitContainer& unit = object.AddComponent<UnitContainer>();
  AttributesController& attributes = object.AddComponent<AttributesController>();
  StatusesController& statuses = object.AddComponent<StatusesController>();
  std::shared_ptr<SpeedAttribute> speed = Float<SpeedAttribute>(10.0f);

  StatusWorld() {
    Registry();
    for (const char* id : {"A", "B", "C"}) config->StatusDatas().push_back(SpeedStatus(id, false, 10.0f));
    // The manager keeps using this same config object, so a test may replace the list of statuses
    // afterwards and still find the new ids.
    manager.Construct(config);
    statuses.Construct(manager);
    statuses.SetAttributesController(&attributes);
    // The speed and its stack must both be in place before Initialize, which captures 10 as the
    // base.
    unit.AddAttribute<DynamicsTag, SpeedAttribute>(nullptr, speed);
    attributes.AddAttributeController(std::make_shared<DynamicsTag>(), std::make_shared<SpeedAttribute>());
    attributes.SetLink(&unit);
    attributes.Initialize();
  }

  /// Removes every held operation so that the next application shows.
  void Clear() {
    for (const char* id : {"A", "B", "C"}) statuses.RemoveStatus(id);
  }
  // Works for statuses that lower the speed, since it looks for a value below 10. Clearing first
  // makes sure that the drop comes from this call. The clearing does not end a running temporary
  // immunity, which the tests below rely on.
  bool Applies(const std::string& id) {
    Clear();
    statuses.ApplyStatus(id, nullptr);
    return speed->Value() < 10.0f;
  }
};

TEST(AttributesControllerTest, RoutesByTagAndClassAndCountsDownOnlyWhileEnabled) {
  StatusWorld w;
  auto health = Int<HealthAttribute>(100);
  w.unit.AddAttribute<DynamicsTag, HealthAttribute>(nullptr, health);
  w.attributes.AddAttributeController(std::make_shared<DynamicsTag>(), std::make_shared<HealthAttribute>());
  // Called again so that the new stack captures the health. The speed stack holds no operation yet
  // and stays at 10.
  w.attributes.Initialize();

  w.attributes.AddOperationInfo(OperationInfo("Wave Modifier", Key<DynamicsTag, HealthAttribute>(), OperationType::Multiply, 1.5f, true, 0, false));
  // This operation has the right class under another tag, and the next one has the right tag but a
  // class without a stack. Both are dropped: the health reads 100 x 1.5 = 150, where another
  // factor of 9 would give 1350.
  w.attributes.AddOperationInfo(OperationInfo("other tag", Key<StatusesTag, HealthAttribute>(), OperationType::Multiply, 9.0f, true, 0, false));
  w.attributes.AddOperationInfo(OperationInfo("no stack", Key<DynamicsTag, FloatAttribute>(), OperationType::Multiply, 9.0f, true, 0, false));
  w.attributes.AddOperationInfo(SpeedOperation("slow", OperationType::Multiply, 0.5f, 1.0f));
  EXPECT_EQ(health->Value(), 150);
  EXPECT_FLOAT_EQ(w.speed->Value(), 5.0f);

  w.attributes.SetEnabled(false);
  // Two seconds of frames, twice the duration of the slow, so a running clock would have ended it.
  w.world.Step(120);
  EXPECT_FLOAT_EQ(w.speed->Value(), 5.0f) << "durations stand still while disabled";
  w.attributes.SetEnabled(true);
  // One second and one spare frame, which absorbs the rounding of the summed frame times.
  w.world.Step(61);
  EXPECT_FLOAT_EQ(w.speed->Value(), 10.0f);

  w.attributes.RemoveOperationInfo("Wave Modifier");
  EXPECT_EQ(health->Value(), 100);
}

TEST(StatusesControllerTest, PermanentImmunityBlocksAndUnknownIdsDoNothing) {
  StatusWorld w;
  w.statuses.ImmuneStatuses().push_back("A");
  // The group would block "B" if "Nope" could start it. Since no such status exists, the last
  // check finds "B" still applying.
  w.statuses.TemporaryImmuneStatuses().push_back(Group("g", {"Nope"}, {"B"}, 5));
  EXPECT_FALSE(w.Applies("A"));
  EXPECT_TRUE(w.Applies("B"));
  EXPECT_FALSE(w.Applies("Nope"));
  EXPECT_TRUE(w.statuses.ActiveTemporaryImmune().empty()) << "an unknown status starts no immunity";
  EXPECT_TRUE(w.Applies("B"));
}

TEST(StatusesControllerTest, TemporaryGroupLetsOneThroughThenBlocksForItsDuration) {
  StatusWorld w;
  // "A" is in both lists. The status that starts the group still gets through, because the block
  // applies to later attempts.
  w.statuses.TemporaryImmuneStatuses().push_back(Group("stun", {"A"}, {"A"}, 2));
  EXPECT_TRUE(w.Applies("A"));
  w.world.Step(60);
  EXPECT_FALSE(w.Applies("A")) << "blocked within 2 seconds";
  // 121 frames have passed since the first application, just over 2 seconds. The blocked attempt
  // in between did not restart the countdown, or the immunity would still be active here.
  w.world.Step(61);
  EXPECT_TRUE(w.statuses.ActiveTemporaryImmune().empty());
  EXPECT_TRUE(w.Applies("A")) << "applies again after 2 seconds";
  ASSERT_EQ(w.statuses.ActiveTemporaryImmune().size(), 1u);
  EXPECT_FLOAT_EQ(w.statuses.ActiveTemporaryImmune()[0].second, 2.0f) << "and restarts the group";
}

TEST(StatusesControllerTest, OnlyTheFirstMatchingGroupStartsAndBlockedStatusesStartNothing) {
  StatusWorld w;
  auto& groups = w.statuses.TemporaryImmuneStatuses();
  groups.push_back(Group("first", {"A"}, {"B"}, 3));
  // "A" matches this group too. If it had started as well, "C" would be blocked below.
  groups.push_back(Group("second", {"A", "B"}, {"C"}, 3));
  EXPECT_TRUE(w.Applies("A"));
  ASSERT_EQ(w.statuses.ActiveTemporaryImmune().size(), 1u);
  EXPECT_EQ(w.statuses.ActiveTemporaryImmune()[0].first, "first");
  EXPECT_TRUE(w.Applies("C"));
  // "B" is among the applied statuses of the second group, but being blocked it never counts as
  // applied.
  EXPECT_FALSE(w.Applies("B")) << "blocked by the first group";
  EXPECT_EQ(w.statuses.ActiveTemporaryImmune().size(), 1u) << "so it does not start the second";
}

TEST(StatusesControllerTest, ReapplyingRefreshesOrReplacesWithTheNewOrigin) {
  StatusWorld w;
  w.config->StatusDatas() = {SpeedStatus("Cheer", true, 4.0f, true), SpeedStatus("Slow", false, 4.0f, true)};
  // Each origin is a temporary that dies at the end of the ApplyStatus statement. The controller
  // must read its values during the call and cannot keep the pointer.
  auto origin = [](float factor) {
    auto attacker = std::make_shared<AttributableContainer>();
    attacker->AddAttribute<StatusesTag, SpeedAttribute>(nullptr, Float<SpeedAttribute>(factor));
    return attacker;
  };
  w.statuses.ApplyStatus("Cheer", origin(2.0f).get());
  w.world.Step(60);
  w.statuses.ApplyStatus("Cheer", origin(3.0f).get());
  EXPECT_FLOAT_EQ(w.speed->Value(), 20.0f) << "a refresh keeps the held value";
  // Four seconds after the first application, which is its whole duration. The speed still holds
  // because the refresh after one second restarted the 4 seconds, leaving one, and the next 62
  // frames use that up.
  w.world.Step(180);
  EXPECT_FLOAT_EQ(w.speed->Value(), 20.0f) << "and restarts the time";
  w.world.Step(62);
  EXPECT_FLOAT_EQ(w.speed->Value(), 10.0f);

  w.statuses.ApplyStatus("Slow", origin(0.5f).get());
  // The new factor replaces the old: 10 x 0.25 = 2.5. If both were held the result would be 1.25.
  w.statuses.ApplyStatus("Slow", origin(0.25f).get());
  EXPECT_FLOAT_EQ(w.speed->Value(), 2.5f) << "no refresh: fresh values from the new origin";
  // Without an origin the status is still applied, with a factor of 0, so the speed drops to 0
  // instead of staying as it was.
  w.statuses.ApplyStatus("Slow", nullptr);
  EXPECT_FLOAT_EQ(w.speed->Value(), 0.0f) << "no origin reads as 0";
  w.statuses.RemoveStatus("Slow");
  EXPECT_FLOAT_EQ(w.speed->Value(), 10.0f);
  w.statuses.RemoveStatus("Slow");
  EXPECT_FLOAT_EQ(w.speed->Value(), 10.0f) << "removing a gone status changes nothing";
}

TEST(StatusesDamageReceiverTest, AppliesTheIdsAHitImposesFromTheNextFrameOn) {
  StatusWorld w;
  // "Haste" has a fixed factor of 0.5, like the one a hit brings for "Slow". If the immunity
  // failed, both would apply and the speed would be 2.5 instead of 5.
  w.config->StatusDatas() = {SpeedStatus("Slow", false, 5.0f, true), SpeedStatus("Haste", false, 5.0f)};
  w.statuses.ImmuneStatuses().push_back("Haste");
  auto& receiver = w.object.AddComponent<HitReceiver>();
  auto& imposed = w.object.AddComponent<StatusesDamageReceiver>();
  imposed.SetStatusesController(&w.statuses);
  imposed.SetLink(&receiver);
  auto hit = [](std::vector<std::string> ids) {
    auto attackData = std::make_shared<Implementations::Combat::AttackData>();
    // The hit itself serves as the origin, so the factor for "Slow" travels with it.
    attackData->AddAttribute<StatusesTag, SpeedAttribute>(nullptr, Float<SpeedAttribute>(0.5f));
    if (!ids.empty()) {
      auto list = std::make_shared<ImposedStatusesAttribute>();
      list->SetValue(std::move(ids));
      attackData->AddAttribute<StatusesTag, ImposedStatusesAttribute>(nullptr, list);
    }
    return attackData;
  };

  receiver.ReceiveDamage(hit({"Slow"}));
  EXPECT_FLOAT_EQ(w.speed->Value(), 10.0f) << "not listening before the next frame";
  // The receiver starts listening during this step. The earlier hit is not caught up on.
  w.world.Step();
  receiver.ReceiveDamage(hit({}));
  EXPECT_FLOAT_EQ(w.speed->Value(), 10.0f) << "a hit without imposed ids applies nothing";
  receiver.ReceiveDamage(hit({"Haste", "Slow"}));
  EXPECT_FLOAT_EQ(w.speed->Value(), 5.0f) << "the immune id is skipped, the other applies with the hit's values";

  // The held slow is removed first. Otherwise the speed would be 5 whether or not the disabled
  // component reacted.
  w.statuses.RemoveStatus("Slow");
  imposed.SetEnabled(false);
  receiver.ReceiveDamage(hit({"Slow"}));
  EXPECT_FLOAT_EQ(w.speed->Value(), 10.0f) << "disabled: not listening";
}

TEST(StatusesContentTest, TheGameConfigReadsAndItsStunTakesItsDurationFromTheOrigin) {
  Registry();
  // Reads the game's own config, so the registry has to be filled first for the "$type" names to
  // resolve.
  const auto config = TestSupport::LoadContent<StatusesConfig>("Configs/StatusesConfig.json", Registry());
  ASSERT_TRUE(config);
  StatusesManager manager;
  manager.Construct(config);
  const auto stun = manager.GetStatusData("Stun");
  ASSERT_TRUE(stun);
  EXPECT_TRUE(stun->IsRefreshDuration());

  AttributableContainer hit;
  hit.AddAttribute<StatusesTag, StunDurationAttribute>(nullptr, Float<StunDurationAttribute>(1.5f));
  // Builds the operation directly, without a controller or a stack. The duration of 1.5 can only
  // come from the attribute on the hit passed as origin.
  const OperationInfo operation = stun->AttributeDatas()[0]->GetOperationInfo("Stun", true, &hit);
  EXPECT_EQ(operation.GetOperationType(), OperationType::Add);
  EXPECT_FLOAT_EQ(operation.Duration(), 1.5f);
  EXPECT_TRUE(IsInstance<StunAttribute>(*operation.Attribute().attribute));
  EXPECT_FALSE(manager.GetStatusData("Unknown"));
}

TEST(StatusesContentTest, BadOperationContentNamesThePathAndTheExpectation) {
  Registry();
  // The pieces are made to be joined: this one leaves its brace open, the tag piece ends with a
  // comma and the stun piece does not. Each case below closes the brace itself.
  const std::string entryStart = R"({"$type": "Implementations.Status.AttributeOperationData, Game", )";
  const std::string stun = R"("_attribute": {"$type": "Implementations.Status.StunAttribute, Game"})";
  const std::string effects = R"("_tag": {"$type": "Implementations.Gameplay.EffectsTag, Game"}, )";
  struct Case {
    std::string entry;
    const char* expected;
  };
  // One case each for an operation type out of range, an absent tag and a null operation. The
  // second string is what the message must mention, so the author of the content can find the
  // mistake.
  const std::vector<Case> cases = {
      {entryStart + effects + stun + R"(, "_operationData": {"$type": "Implementations.Status.OperationData, Game", "_operationType": 7}})",
       "from 0 to 5"},
      {entryStart + stun + "}", "\"_tag\""},
      {entryStart + effects + stun + R"(, "_operationData": null})", "\"_operationData\""},
  };
  for (const Case& c : cases) {
    // Wraps the entry as the first element of both lists, which yields the two zero indexes in the
    // path checked below.
    const std::string text = R"({"$type": "Implementations.Status.StatusesConfig, Game", "_statusDatas": {"$values": [
        {"$type": "Implementations.Status.StatusData, Game", "_attributeDatas": {"$values": [)" + c.entry + "]}}]}}";
    std::shared_ptr<StatusesConfig> config;
    try {
      Engine::FromJson(Engine::ParseJson(text, "bad.json"), config, "bad.json");
      // Reached only when the bad content was read without an error. An exception of another type
      // is not caught here and fails the test as well.
      ADD_FAILURE() << "read " << c.entry;
    } catch (const Engine::JsonError& error) {
      const std::string message = error.what();
      EXPECT_NE(message.find("bad.json"), std::string::npos) << message;
      EXPECT_NE(message.find("$._statusDatas.$values[0]._attributeDatas.$values[0]"), std::string::npos) << message;
      EXPECT_NE(message.find(c.expected), std::string::npos) << message;
    }
  }
}

TEST(StatusesManagerInstallerTest, RegistersTheManagerWithItsConfig) {
  auto config = std::make_shared<StatusesConfig>();
  config->StatusDatas().push_back(SpeedStatus("A", false, 1.0f));
  StatusesManagerInstaller installer;
  installer.SetStatusesConfig(config);
  Engine::ContainerBuilder builder;
  installer.Install(builder);
  auto resolver = builder.Build();
  // Comparing the shared pointers checks identity: the resolved manager returns the very object
  // held by the config, not an equal copy.
  EXPECT_EQ(resolver->Resolve<StatusesManager>()->GetStatusData("A"), config->StatusDatas()[0]);
}

}  // namespace
