/*
 * Checks a registry that publishes objects under a type and an id, and tells subscribed handlers
 * of each publication. Entries do not keep their objects alive: once the object is destroyed or
 * released, a lookup gives null. The tests publish components, game objects and plain shared data,
 * then follow lookups, resets, handler equality and changes made from inside a handler. The last
 * two use TransformProvider, which publishes the object it was set up with as soon as it is
 * constructed or injected with the registry.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Data/Basics/DataManager.h"
#include "Data/Specifics/TransformProvider.h"
#include "Engine/Injection/ContainerBuilder.h"
#include "Engine/Injection/Resolver.h"
#include "Support/SceneBuilders.h"

using namespace Implementations::Data;

namespace {

// Stands for a published scene component (a camera, a scanner).
class Probe : public Engine::Component {};
// The same shape as Probe but a separate type, for showing that a lookup does not mix classes
// under one id.
class OtherProbe : public Engine::Component {};

// A published class that is also read by an interface it implements.
class ISpeaker {
 public:
  virtual ~ISpeaker() = default;
  virtual int Word() const = 0;
};
// The alias DataInterface is what makes the registry publish this class under ISpeaker too.
// ISpeaker is a second base and not a Component, so a pointer to it has to come from a proper
// conversion, not from reusing the component's address.
class Speaker : public Engine::Component, public ISpeaker {
 public:
  using DataInterface = ISpeaker;
  int Word() const override { return 7; }
};

// A subscriber component with a member handler, as the registry's users are.
class Listener : public Engine::Component {
 public:
  // Keeps each pointer it is called with, so its size counts calls, including repeated ones for
  // the same probe.
  void OnProbe(Probe* probe) { received.push_back(probe); }
  std::vector<Probe*> received;
};

class DataManagerTest : public testing::Test {
 protected:
  // Declared before the registry, so the registry is destroyed first, while the scene objects it
  // refers to still exist.
  TestSupport::SceneWorld world;
  DataManager data;

  // The object's name plays no part in lookups, so several probes may share the default one; the
  // id is given at SetData. The world owns the result.
  Probe& MakeProbe(const std::string& name = "Probe") { return world.Make(name).AddComponent<Probe>(); }
};

}  // namespace

TEST_F(DataManagerTest, ALookupBeforePublicationIsAbsentAndTheHandlerHearsThePublication) {
  std::vector<Probe*> heard;
  // This form both looks up and subscribes: it returns null now, and the handler stays on the list
  // for later publications, as the second SetData below shows.
  EXPECT_EQ(data.GetData<Probe>("Main Camera", [&](Probe* p) { heard.push_back(p); }), nullptr);
  EXPECT_TRUE(heard.empty());

  Probe& first = MakeProbe();
  data.SetData<Probe>("Main Camera", &first);
  EXPECT_EQ(heard, (std::vector<Probe*>{&first}));
  EXPECT_EQ(data.GetData<Probe>("Main Camera"), &first);

  // Publishing again replaces the object and tells the handlers again.
  Probe& second = MakeProbe();
  data.SetData<Probe>("Main Camera", &second);
  EXPECT_EQ(heard, (std::vector<Probe*>{&first, &second}));
  EXPECT_EQ(data.GetData<Probe>("Main Camera"), &second);
}

TEST_F(DataManagerTest, EntriesAreKeyedByTheTypeArgumentAndTheId) {
  Probe& probe = MakeProbe();
  Engine::Transform& transform = world.Make("UI Hidden").GetTransform();
  data.SetData<Engine::Transform>("UI Hidden", &transform);
  // One probe is published under the same id with two type arguments. These are two separate
  // entries, and neither replaces the other.
  data.SetData<Probe>("Joystick", &probe);
  data.SetData<Engine::Component>("Joystick", &probe);  // the type argument, not the run-time class

  struct Case {
    const char* what;
    bool found;
  };
  // The lookups run while the table is being built, after all three publications; the loop merely
  // reports the results by name.
  const Case cases[] = {
      {"transform under its type", data.GetData<Engine::Transform>("UI Hidden") == &transform},
      {"transform not as a probe", data.GetData<Probe>("UI Hidden") == nullptr},
      {"transform not as a component", data.GetData<Engine::Component>("UI Hidden") == nullptr},
      {"probe under its type", data.GetData<Probe>("Joystick") == &probe},
      {"probe as a component", data.GetData<Engine::Component>("Joystick") == &probe},
      {"probe not as another class", data.GetData<OtherProbe>("Joystick") == nullptr},
      {"ids are exact", data.GetData<Probe>("joystick") == nullptr},
  };
  for (const Case& c : cases) EXPECT_TRUE(c.found) << c.what;
}

TEST_F(DataManagerTest, AClassWithADataInterfaceIsPublishedNotifiedAndResetUnderItToo) {
  std::vector<ISpeaker*> heard;
  EXPECT_EQ(data.GetData<ISpeaker>("Player", [&](ISpeaker* s) { heard.push_back(s); }), nullptr);
  Speaker& speaker = world.Make("Speaker").AddComponent<Speaker>();
  data.SetData<Speaker>("Player", &speaker);
  EXPECT_EQ(data.GetData<Speaker>("Player"), &speaker);
  // An assertion, because the next line calls through the returned pointer.
  ASSERT_EQ(data.GetData<ISpeaker>("Player"), static_cast<ISpeaker*>(&speaker));
  EXPECT_EQ(data.GetData<ISpeaker>("Player")->Word(), 7);
  EXPECT_EQ(heard, (std::vector<ISpeaker*>{&speaker}));

  // Resetting under the class must remove the interface entry as well, or the lookup by ISpeaker
  // would still find the speaker.
  data.ResetData<Speaker>("Player");
  EXPECT_EQ(data.GetData<ISpeaker>("Player"), nullptr);
  // Published again because the reset emptied both entries; without this the check after the
  // destroy would pass for the wrong reason.
  data.SetData<Speaker>("Player", &speaker);
  speaker.GetGameObject().Destroy();
  EXPECT_EQ(data.GetData<ISpeaker>("Player"), nullptr) << "the interface entry dies with the object";
}

TEST_F(DataManagerTest, ADestroyedObjectReadsAsAbsent) {
  Probe& probe = MakeProbe();
  data.SetData<Probe>("Skills Zone Scanner", &probe);
  Engine::GameObject& holder = world.Make("Path holder");
  data.SetData<Engine::GameObject>("Attack Zone Path", &holder);

  // The lookups below come before the next Step, so the registry has to notice the destroy itself
  // and may not wait until the object's memory is released.
  probe.GetGameObject().Destroy();
  holder.Destroy();
  EXPECT_EQ(data.GetData<Probe>("Skills Zone Scanner"), nullptr) << "absent from the moment of the destroy";
  EXPECT_EQ(data.GetData<Engine::GameObject>("Attack Zone Path"), nullptr);
  // After the step the object may really be gone, and the entry still has to read as absent
  // without touching it.
  world.Step();
  EXPECT_EQ(data.GetData<Probe>("Skills Zone Scanner"), nullptr);

  // A new publication under the same type and id is found again.
  Probe& next = MakeProbe();
  data.SetData<Probe>("Skills Zone Scanner", &next);
  EXPECT_EQ(data.GetData<Probe>("Skills Zone Scanner"), &next);
}

TEST_F(DataManagerTest, AReleasedAssetReadsAsAbsent) {
  // A plain struct, neither a component nor a game object: data held by a shared pointer can be
  // published too.
  struct Config {
    int value = 3;
  };
  auto config = std::make_shared<Config>();
  data.SetData<Config>("Levels", config);
  ASSERT_NE(data.GetData<Config>("Levels"), nullptr);
  EXPECT_EQ(data.GetData<Config>("Levels")->value, 3);
  // This was the test's only owning pointer. The entry turns absent with it, so the registry
  // cannot be holding a share of its own.
  config.reset();
  EXPECT_EQ(data.GetData<Config>("Levels"), nullptr);
}

TEST_F(DataManagerTest, ResetRemovesTheEntryWithoutTellingHandlers) {
  int calls = 0;
  Probe& probe = MakeProbe();
  data.SetData<Probe>("Case Preview", &probe);
  // Subscribing after the publication does not replay the current object, which is why the count
  // is still 0 at the end.
  data.SubscribeToDataUpdates<Probe>("Case Preview", [&](Probe*) { ++calls; });
  data.ResetData<Probe>("Case Preview");
  // Resetting an id that has no entry does nothing.
  data.ResetData<Probe>("never published");
  EXPECT_EQ(data.GetData<Probe>("Case Preview"), nullptr);
  EXPECT_EQ(calls, 0);

  // An absent handler only makes the list; the next publication calls nobody.
  data.SubscribeToDataUpdates<Probe>("Joystick", DataUpdateHandler<Probe>());
  data.SetData<Probe>("Joystick", &probe);
  EXPECT_EQ(data.GetData<Probe>("Joystick"), &probe);
}

TEST_F(DataManagerTest, HandlersCompareAsDelegates) {
  Listener& listener = world.Make("HUD").AddComponent<Listener>();
  Probe& probe = MakeProbe();

  // Subscribed twice, called twice; one unsubscribe made from a fresh handler of the same
  // method and object removes one of them.
  data.SubscribeToDataUpdates<Probe>("Player", {listener, &Listener::OnProbe});
  data.SubscribeToDataUpdates<Probe>("Player", {listener, &Listener::OnProbe});
  // One publication reaches the listener through both of its subscriptions. The running total goes
  // 2 here, 3 after one is removed, and 4 when the remaining one is called alongside the counter.
  data.SetData<Probe>("Player", &probe);
  EXPECT_EQ(listener.received.size(), 2u);
  data.UnsubscribeToDataUpdates<Probe>("Player", {listener, &Listener::OnProbe});
  data.SetData<Probe>("Player", &probe);
  EXPECT_EQ(listener.received.size(), 3u);

  // A callable handler is equal to its copies only.
  int calls = 0;
  const DataUpdateHandler<Probe> counter([&](Probe*) { ++calls; });
  // The same text as the handler above but a different closure, so unsubscribing it must leave the
  // counter subscribed.
  const DataUpdateHandler<Probe> lookalike([&](Probe*) { ++calls; });
  data.SubscribeToDataUpdates<Probe>("Player", counter);
  data.UnsubscribeToDataUpdates<Probe>("Player", lookalike);
  data.SetData<Probe>("Player", &probe);
  EXPECT_EQ(calls, 1);
  // The handler that was subscribed is passed again, so this time it matches and is removed. The
  // last publication then reaches nobody, and both totals stay as they were.
  data.UnsubscribeToDataUpdates<Probe>("Player", counter);
  data.UnsubscribeToDataUpdates<Probe>("Player", {listener, &Listener::OnProbe});
  data.SetData<Probe>("Player", &probe);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(listener.received.size(), 4u);
}

TEST_F(DataManagerTest, HandlersMayChangeTheListTheyAreCalledFrom) {
  Probe& probe = MakeProbe();
  std::vector<std::string> calls;
  DataUpdateHandler<Probe> late([&](Probe*) { calls.push_back("late"); });
  // Declared empty first, so that the lambda can capture the variable by reference and later
  // unsubscribe the very handler it belongs to. The assignment has to come before the
  // subscription.
  DataUpdateHandler<Probe> once;
  once = DataUpdateHandler<Probe>([&](Probe*) {
    calls.push_back("once");
    // Both changes hit the list while it is being walked. The walk must neither skip "steady" nor
    // reach "late" in the same publication.
    data.UnsubscribeToDataUpdates<Probe>("Main Camera", once);
    data.SubscribeToDataUpdates<Probe>("Main Camera", late);
  });
  data.SubscribeToDataUpdates<Probe>("Main Camera", once);
  data.SubscribeToDataUpdates<Probe>("Main Camera", [&](Probe*) { calls.push_back("steady"); });

  data.SetData<Probe>("Main Camera", &probe);
  EXPECT_EQ(calls, (std::vector<std::string>{"once", "steady"})) << "a change takes effect from the next publication";
  data.SetData<Probe>("Main Camera", &probe);
  // After the first round the list holds "steady" and then "late", so the second publication adds
  // just those two, in that order.
  EXPECT_EQ(calls, (std::vector<std::string>{"once", "steady", "steady", "late"}));
}

TEST_F(DataManagerTest, AHandlerOfADestroyedComponentIsNeverCalled) {
  Listener& listener = world.Make("Marker").AddComponent<Listener>();
  data.SubscribeToDataUpdates<Probe>("Main Camera", {listener, &Listener::OnProbe});
  listener.GetGameObject().Destroy();
  world.Step();  // the listener's memory is gone now
  Probe& probe = MakeProbe();
  // The subscription still names the dead listener. The publication has to pass over it and still
  // store the probe, which the lookup then finds.
  data.SetData<Probe>("Main Camera", &probe);
  EXPECT_EQ(data.GetData<Probe>("Main Camera"), &probe);
}

TEST_F(DataManagerTest, AProviderPublishesItsObjectWhenConstructed) {
  Engine::GameObject& canvas = world.Make("Canvas");
  // The provider sits on the canvas but publishes the child's transform, so the entry's life hangs
  // on the child and not on the provider's own object.
  Engine::GameObject& hidden = world.Make("Hidden", &canvas);
  TransformProvider& provider = canvas.AddComponent<TransformProvider>();
  // The id and object must be set before Construct, because that call publishes at once.
  provider.Set("UI Hidden", &hidden.GetTransform());

  std::vector<Engine::Transform*> heard;
  EXPECT_EQ(data.GetData<Engine::Transform>("UI Hidden", [&](Engine::Transform* t) { heard.push_back(t); }), nullptr);
  provider.Construct(data);
  EXPECT_EQ(heard, (std::vector<Engine::Transform*>{&hidden.GetTransform()}));
  EXPECT_EQ(data.GetData<Engine::Transform>("UI Hidden"), &hidden.GetTransform());

  // The provider never withdraws; the entry goes absent with its object.
  hidden.Destroy();
  EXPECT_EQ(data.GetData<Engine::Transform>("UI Hidden"), nullptr);
}

TEST_F(DataManagerTest, AProviderHeldAsAComponentIsInjectedWithTheRunsRegistry) {
  Engine::ContainerBuilder builder;
  builder.Register<DataManager>();
  const std::unique_ptr<Engine::Resolver> scope = builder.Build();
  // Injection must give the provider this same instance; with a registry of its own the lookup at
  // the end would find nothing.
  const std::shared_ptr<DataManager> registry = scope->Resolve<DataManager>();

  Engine::GameObject& canvas = world.Make("Canvas");
  TransformProvider& provider = canvas.AddComponent<TransformProvider>();
  provider.Set("UI Hidden", &canvas.GetTransform());
  Engine::Component& asComponent = provider;
  // The provider is known here just as a Component, so the injectable side has to be found at run
  // time. A cast to a reference throws if the class does not have one.
  scope->Inject(dynamic_cast<Engine::IInjectable&>(asComponent));
  EXPECT_EQ(registry->GetData<Engine::Transform>("UI Hidden"), &canvas.GetTransform());
}
