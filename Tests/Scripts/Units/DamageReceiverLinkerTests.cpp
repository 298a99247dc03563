/*
 * Drives the linker through activation and re-enabling on a unit that carries a stub receiver, the
 * real statuses damage receiver and a component that records its links. The source and the
 * consumers are set while the object is still inactive, because the hand-out happens on enabling.
 * The second test gives the linker a source that is not a damage receiver and expects a logged
 * warning and no link.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Log.h"
#include "Fundamentals/Basics/AttributableContainer.h"
#include "Status/Specifics/StatusesDamageReceiver.h"
#include "Support/SceneBuilders.h"
#include "Units/Specifics/Components/DamageReceiverLinker.h"
#include "Vocabulary/Interfaces/IDamageReceiver.h"

using namespace Implementations;
using Fundamentals::AttributableContainer;

namespace {

/// A unit's damage receiver: announces every hit it takes.
class Receiver : public Engine::Component, public Combat::IDamageReceiver {
 public:
  // The cast gives null for data that is not an AttackData, and the event is then raised with that
  // null pointer.
  void ReceiveDamage(const std::shared_ptr<Fundamentals::IData>& data) override {
    _onDamage.Raise(std::dynamic_pointer_cast<Combat::AttackData>(data));
  }
  DamageEvent& OnDamageReceived() override { return _onDamage; }

 private:
  DamageEvent _onDamage;
};

/// Records every receiver it is handed.
class RecordingLinked : public Engine::Component, public Units::ILinkedDamageReceiver {
 public:
  std::vector<Combat::IDamageReceiver*> links;
  void SetLink(Combat::IDamageReceiver& link) override { links.push_back(&link); }
};

}  // namespace

TEST(DamageReceiverLinker, HandsTheReceiverToTheStatusesDamageReceiverWhichThenListensToIt) {
  TestSupport::SceneWorld world;
  Engine::GameObject& object = world.Make("Unit", nullptr, false);
  auto& receiver = object.AddComponent<Receiver>();
  auto& statusesReceiver = object.AddComponent<Status::StatusesDamageReceiver>();
  auto& recording = object.AddComponent<RecordingLinked>();
  auto& linker = object.AddComponent<Units::DamageReceiverLinker>();
  linker.SetTypeObject(&receiver);
  linker.AddLinked(&statusesReceiver);
  linker.AddLinked(&recording);

  object.SetActive(true);
  world.Step();
  // Nothing in the test subscribes to this event and the recording component only stores a
  // pointer, so a subscriber can only have come through the link given to the statuses receiver.
  EXPECT_TRUE(receiver.OnDamageReceived().HasSubscribers()) << "the statuses damage receiver got the link";
  ASSERT_EQ(recording.links.size(), 1u);
  EXPECT_EQ(recording.links[0], &receiver);

  // Every enable hands the receiver over again.
  linker.SetEnabled(false);
  linker.SetEnabled(true);
  // Activation gave the first entry and the enable above the second; the disable in between adds
  // none.
  EXPECT_EQ(recording.links.size(), 2u);
}

TEST(DamageReceiverLinker, AnObjectThatIsNoReceiverIsNotHandedOutAndIsReported) {
  TestSupport::SceneWorld world;
  Engine::GameObject& object = world.Make("Unit", nullptr, false);
  auto& recording = object.AddComponent<RecordingLinked>();
  auto& linker = object.AddComponent<Units::DamageReceiverLinker>();
  linker.SetTypeObject(&recording);  // a component, but not a damage receiver
  linker.AddLinked(&recording);

  Engine::LogCapture log;
  object.SetActive(true);
  EXPECT_TRUE(recording.links.empty());
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "Unit: the linker has no object to hand out"));
}
