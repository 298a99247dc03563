/*
 * Checks that damage is summed per source id beside the time of that id's first hit, that damage
 * per second follows from the two, and that the attribute naming a source survives copying and a
 * JSON round trip. The first test takes its times from a virtual frame loop. The last one needs
 * the engine, fundamentals and damage types registered before it serializes anything.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

#include "DpsManager/Basics/DpsManager.h"
#include "DpsManager/Installers/DpsManagerTypes.h"
#include "DpsManager/Specifics/Attributes/DamageSourceAttribute.h"
#include "Engine/EngineTypes.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Engine/Time/FrameLoop.h"
#include "Engine/Time/Time.h"
#include "Fundamentals/Basics/AttributableContainer.h"
#include "Fundamentals/Installers/FundamentalsTypes.h"
#include "Fundamentals/Specifics/Tags/AttributeModelTags.h"

using namespace Implementations::DpsManager;

namespace {

// Plain values let a test compare the whole list at once, order included. Equality on the floats
// is exact, which works because the expected times are read from the same clock in the same frame
// as the hit.
struct Row {
  std::string id;
  float damage;
  float activationTime;
  friend bool operator==(const Row&, const Row&) = default;
};

std::vector<Row> Rows(const DpsManager& manager) {
  std::vector<Row> rows;
  for (const auto& data : manager.DpsDatas()) rows.push_back({data->Id(), data->Damage(), data->ActivationTime()});
  return rows;
}

}  // namespace

TEST(DpsManager, EntriesKeepTheOrderOfFirstDamageAndTheTimeOfIt) {
  Engine::FrameLoop loop;
  DpsManager dps;
  loop.RunVirtualFrames(6);
  const float t0 = static_cast<float>(Engine::Time::TimeSinceStart());
  dps.AddDamage("A", 5.0f);
  loop.RunVirtualFrames(6);
  const float t1 = static_cast<float>(Engine::Time::TimeSinceStart());
  dps.AddDamage("B", 2.0f);
  loop.RunVirtualFrames(6);
  const float t2 = static_cast<float>(Engine::Time::TimeSinceStart());
  // The second hit raises "A" to 5 + 1 = 6 but leaves its place and its time t0 alone, while "a"
  // becomes a third entry stamped t2.
  dps.AddDamage("A", 1.0f);
  dps.AddDamage("a", 4.0f);  // ids match ordinally
  EXPECT_EQ(Rows(dps), (std::vector<Row>{{"A", 6.0f, t0}, {"B", 2.0f, t1}, {"a", 4.0f, t2}}));
  EXPECT_GT(t1, t0);

  // Clearing also forgets the first-hit times: "A" starts over with 3 damage and the current time.
  dps.Clear();
  EXPECT_TRUE(dps.DpsDatas().empty());
  loop.RunVirtualFrames(6);
  dps.AddDamage("A", 3.0f);
  EXPECT_EQ(Rows(dps), (std::vector<Row>{{"A", 3.0f, static_cast<float>(Engine::Time::TimeSinceStart())}}));
}

TEST(DpsManager, DamagePerSecondIsZeroUntilTimeHasPassed) {
  const DpsData data("Rifle", 12.0f, 4.0f);
  struct Case {
    float now;
    float dps;
  };
  // With 12 damage since time 4, time 6 gives 12 / 2 = 6 and time 7 gives 12 / 3 = 4. At time 4
  // the division would be by zero and at 3.5 the result would be negative, so both give 0.
  for (const Case c : {Case{4.0f, 0.0f}, Case{3.5f, 0.0f}, Case{6.0f, 6.0f}, Case{7.0f, 4.0f}})
    EXPECT_EQ(data.DamagePerSecond(c.now), c.dps) << "at " << c.now;
}

TEST(DamageSourceAttribute, CopiesAndSavesItsId) {
  using namespace Implementations::Fundamentals;
  Engine::TypeRegistry& registry = Engine::TypeRegistry::Instance();
  Engine::RegisterEngineTypes(registry);
  RegisterFundamentalsTypes(registry);
  RegisterDpsManagerTypes(registry);

  auto source = std::make_shared<DamageSourceAttribute>();
  source->SetValue("Shotgun");
  // The copy comes back as the base interface, so the cast below is what proves that the concrete
  // class was kept.
  const std::shared_ptr<IAttribute> copy = source->CopyInstance();
  auto typed = std::dynamic_pointer_cast<DamageSourceAttribute>(copy);
  ASSERT_TRUE(typed) << "a copy keeps the class";
  EXPECT_EQ(typed->Value(), "Shotgun");
  typed->SetValue("Rifle");
  EXPECT_EQ(source->Value(), "Shotgun") << "the copy is independent";

  AttributableContainer hit;
  hit.AddAttribute<DynamicsTag, DamageSourceAttribute>(nullptr, source);
  const std::string text = Engine::ToJson(hit, registry).dump();
  EXPECT_NE(
      text.find(
          R"({"$type":"Implementations.DpsManager.DamageSourceAttribute, Game","_value":"Shotgun"})"),
      std::string::npos)
      << text;
  // Starts empty, so the attribute found below must come from the text. It is looked up by the
  // same tag and class it was added under.
  AttributableContainer loaded;
  Engine::FromJson(Engine::ParseJson(text, "hit"), loaded, "hit", registry);
  const auto loadedSource = loaded.GetAttribute<DynamicsTag, DamageSourceAttribute>();
  ASSERT_TRUE(loadedSource);
  EXPECT_EQ(loadedSource->Value(), "Shotgun");
}
