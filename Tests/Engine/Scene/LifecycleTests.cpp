/*
 * Pins down when components receive their callbacks, as scenes change and frames run. Most tests
 * attach recording components that write to a shared log, change the tree or an enabled state, run
 * frames with Step, and compare the log with an exact sequence. Activation and disabling are
 * recorded at once, while destruction only marks an object: its OnDisable and OnDestroy follow at
 * the end of the frame. Several tests clear the log between phases so that each comparison covers
 * a single change.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "Engine/Core/Event.h"
#include "Engine/Core/Log.h"
#include "Support/SceneBuilders.h"

using namespace Engine;
using TestSupport::CallLog;
using TestSupport::Only;
using TestSupport::RecordingComponent;
using TestSupport::SceneWorld;

namespace {

/// Runs a piece of code in one of its callbacks, once.
class Hook : public Component {
 public:
  std::function<void()> onUpdate;
  void Update() override {
    // The function is taken out before it runs, so it runs once, and it may set a new one for the
    // next update without that being erased.
    if (auto run = std::exchange(onUpdate, nullptr)) run();
  }
};

// Overrides a single callback, which lets the tests check that it is listed for that phase and no
// other.
class UpdateOnly : public Component {
 public:
  int updates = 0;
  void Update() override { ++updates; }
};

// Fails again in each frame, so the number of logged errors equals the number of updates
// attempted.
class Throwing : public Component {
 public:
  void Update() override { throw std::runtime_error("broken"); }
};

}  // namespace

// The frame contract: parent before children, components of one object in order,
// Start before the first fixed step, every fixed step before the update, then
// late update; destruction at the end of the frame, disable before destroy.
TEST(FrameContract, CallsArriveInTreeOrderPhaseByPhase) {
  CallLog log;  // outlives the world, whose shutdown still records
  SceneWorld world;
  // Made inactive so that components can be added without waking. Its child is held back with it,
  // while the later root is active and wakes as soon as it gets its component.
  GameObject& parent = world.Make("P", nullptr, false);
  parent.AddComponent<RecordingComponent>(log, "P.a");
  parent.AddComponent<RecordingComponent>(log, "P.b");
  GameObject& child = world.Make("C", &parent);
  child.AddComponent<RecordingComponent>(log, "C");
  GameObject& later = world.Make("L");  // a later root
  later.AddComponent<RecordingComponent>(log, "L");
  EXPECT_EQ(log, (CallLog{"L:Awake", "L:OnEnable"}));
  log.clear();

  parent.SetActive(true);
  // Each component is woken and enabled before the next one is woken, so P.b's Awake can already
  // find P.a enabled.
  EXPECT_EQ(log, (CallLog{"P.a:Awake", "P.a:OnEnable", "P.b:Awake", "P.b:OnEnable", "C:Awake", "C:OnEnable"}));
  log.clear();

  world.loop.RunFrame(0.045f);  // two fixed steps
  // Tree order, not the order of enabling: L was enabled first but is the later root.
  // Each fixed step runs the whole list before the next step starts.
  const CallLog order{"P.a", "P.b", "C", "L"};
  CallLog twoSteps;
  for (const std::string& who : order) twoSteps.push_back(who + ":Start");
  for (int step = 0; step < 2; ++step)
    for (const std::string& who : order) twoSteps.push_back(who + ":FixedUpdate");
  for (const char* phase : {"Update", "LateUpdate"})
    for (const std::string& who : order) twoSteps.push_back(who + ":" + phase);
  EXPECT_EQ(log, twoSteps);
  log.clear();

  parent.Destroy();
  EXPECT_TRUE(log.empty()) << "nothing runs until the end of the frame";
  world.Step();
  // The destroyed tree gets no further updates, though it is still in memory. At the end of the
  // frame all of its components are disabled before the first one is destroyed.
  EXPECT_EQ(log, (CallLog{"L:FixedUpdate", "L:Update", "L:LateUpdate", "P.a:OnDisable", "P.b:OnDisable", "C:OnDisable",
                          "P.a:OnDestroy", "P.b:OnDestroy", "C:OnDestroy"}));
}

TEST(Lifecycle, InactiveObjectWakesEnablesAndStartsOnceWhenActivated) {
  CallLog log;  // outlives the world, whose shutdown still records
  SceneWorld world;
  GameObject& object = world.Make("X", nullptr, false);
  object.AddComponent<RecordingComponent>(log);
  world.Step(2);
  EXPECT_TRUE(log.empty());
  object.SetActive(true);
  world.Step(2);
  // Switched off and on between two frames: this brings a second OnEnable, but neither Awake nor
  // Start is repeated.
  object.SetActive(false);
  object.SetActive(true);
  world.Step();
  EXPECT_EQ(Only(log, "Awake").size(), 1u);
  EXPECT_EQ(Only(log, "Start").size(), 1u);
  EXPECT_EQ(Only(log, "OnEnable").size(), 2u);
  EXPECT_EQ((CallLog{log.begin(), log.begin() + 3}), (CallLog{"X:Awake", "X:OnEnable", "X:Start"}));
}

TEST(Lifecycle, DeactivatingAParentDisablesEveryComponentBelowIt) {
  CallLog log;  // outlives the world, whose shutdown still records
  SceneWorld world;
  GameObject& root = world.Make("R");
  GameObject& middle = world.Make("M", &root);
  GameObject& leaf = world.Make("L", &middle);
  // Inactive in its own right, so its component has not woken by the time the parent is switched
  // off and on again.
  GameObject& off = world.Make("Off", &middle, false);
  for (GameObject* object : {&root, &middle, &leaf, &off}) object->AddComponent<RecordingComponent>(log);
  auto& disabled = leaf.AddComponent<RecordingComponent>(log, "L.own");
  // Disabled on its own, so it must stay silent when the object around it is switched off and on.
  disabled.SetEnabled(false);
  world.Step();
  log.clear();

  middle.SetActive(false);
  // The parent comes before the child when disabling, just as it does when enabling.
  EXPECT_EQ(log, (CallLog{"M:OnDisable", "L:OnDisable"}));
  EXPECT_TRUE(root.ActiveInHierarchy());
  EXPECT_FALSE(leaf.ActiveInHierarchy());
  // The leaf's own flag is untouched, which is how it comes back when the parent is reactivated.
  EXPECT_TRUE(leaf.ActiveSelf());
  log.clear();
  world.Step();
  EXPECT_EQ(log, (CallLog{"R:FixedUpdate", "R:Update", "R:LateUpdate"}));
  log.clear();

  middle.SetActive(true);
  EXPECT_EQ(log, (CallLog{"M:OnEnable", "L:OnEnable"})) << "no second Awake; disabled and inactive stay off";
  EXPECT_FALSE(off.ActiveInHierarchy());
}

TEST(Lifecycle, DestroyedObjectReportsAtOnceAndIsFreedAtTheEndOfTheFrame) {
  CallLog log;  // outlives the world, whose shutdown still records
  SceneWorld world;
  GameObject& root = world.Make("Root");
  GameObject& doomed = world.Make("Doomed", &root);
  GameObject& grandchild = world.Make("G", &doomed);
  auto& component = grandchild.AddComponent<RecordingComponent>(log);
  const ObjectHandle handle = doomed.Handle();
  const ObjectHandle childHandle = grandchild.Handle();
  const ComponentHandle<RecordingComponent> componentHandle(&component);
  ASSERT_TRUE(handle.IsValid());
  ASSERT_EQ(componentHandle.Get(), &component);

  // Destroyed from inside an update: later components of the same walk skip it.
  auto& hook = root.AddComponent<Hook>();
  world.Step();
  log.clear();
  world.loop.AddHandler(FramePhase::Update, PhaseOrder::Components + 1, [&] {
    if (!hook.onUpdate && log.empty()) {
      EXPECT_FALSE(handle.IsValid());
      EXPECT_FALSE(childHandle.IsValid());
      EXPECT_FALSE(componentHandle.IsValid());
      EXPECT_TRUE(grandchild.IsDestroyed());
      EXPECT_EQ(root.ChildCount(), 1u) << "still in memory until the end of the frame";
      EXPECT_EQ(root.GetComponentInChildren<RecordingComponent>(), nullptr);
    }
  });
  hook.onUpdate = [&] { doomed.Destroy(); };
  world.Step();
  // The step has ended, so the destroyed child has now left its parent.
  EXPECT_EQ(root.ChildCount(), 0u);
  EXPECT_TRUE(Only(log, "Update").empty()) << "skipped by the update walk it was destroyed in";
  EXPECT_EQ(Only(log, "OnDestroy"), (CallLog{"G:OnDestroy"}));
  EXPECT_EQ(handle.Get(), nullptr);

  // A new object may reuse the slot; the old handle still does not resolve.
  GameObject& reused = world.Make("New");
  EXPECT_NE(reused.Handle(), handle);
  EXPECT_EQ(handle.Get(), nullptr);
}

TEST(Lifecycle, DestroyedComponentGoesAloneAndTheTransformStays) {
  CallLog log;  // outlives the world, whose shutdown still records
  SceneWorld world;
  GameObject& object = world.Make("O");
  auto& first = object.AddComponent<RecordingComponent>(log, "first");
  object.AddComponent<RecordingComponent>(log, "second");
  const ComponentHandle<Component> handle = first.Handle();
  object.DestroyComponent(first);
  // The handle stops resolving at once, although OnDisable and OnDestroy come only at the end of
  // the next step.
  EXPECT_FALSE(handle.IsValid());
  LogCapture capture;
  // The request is refused with a logged error rather than an exception, because an object cannot
  // be without its transform.
  object.DestroyComponent(object.GetTransform());
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "Cannot destroy the transform"));
  log.clear();
  world.Step();
  EXPECT_EQ(log, (CallLog{"second:Start", "second:Update", "second:LateUpdate", "first:OnDisable", "first:OnDestroy"}));
  // The transform and the second component remain; the transform counts as a component.
  EXPECT_EQ(object.ComponentCount(), 2u);
}

TEST(Lifecycle, ObjectsMadeDuringAnUpdateStartBeforeTheirFirstUpdate) {
  CallLog log;  // outlives the world, whose shutdown still records
  SceneWorld world;
  GameObject& spawner = world.Make("Spawner");
  auto& hook = spawner.AddComponent<Hook>();
  // The hook runs this once, so a single object is made even though two frames follow.
  hook.onUpdate = [&] { world.Make("Spawned", &spawner).AddComponent<RecordingComponent>(log); };
  world.Step();
  // The object was made while the update walk was under way and is not added to that walk. It gets
  // its Start and joins in at LateUpdate, and its first Update comes in the next frame.
  EXPECT_EQ(log, (CallLog{"Spawned:Awake", "Spawned:OnEnable", "Spawned:Start", "Spawned:LateUpdate"}));
  log.clear();
  world.Step();
  EXPECT_EQ(log, (CallLog{"Spawned:FixedUpdate", "Spawned:Update", "Spawned:LateUpdate"}));
}

TEST(Lifecycle, PhaseListsHoldOnlyComponentsThatOverrideTheCallback) {
  SceneWorld world;
  GameObject& object = world.Make("O");
  auto& counter = object.AddComponent<UpdateOnly>();
  // A plain component overrides nothing and must not appear in any of the lists, which spares the
  // scheduler empty calls.
  object.AddComponent<Component>();
  world.Step(3);
  EXPECT_EQ(counter.updates, 3);
  EXPECT_EQ(world.scenes.Scheduler().UpdateCount(), 1u);
  EXPECT_EQ(world.scenes.Scheduler().FixedUpdateCount(), 0u);
  EXPECT_EQ(world.scenes.Scheduler().LateUpdateCount(), 0u);
  counter.SetEnabled(false);
  world.Step();
  EXPECT_EQ(counter.updates, 3);
  // A disabled component is taken off the list rather than skipped on each frame.
  EXPECT_EQ(world.scenes.Scheduler().UpdateCount(), 0u);
}

TEST(Lifecycle, AFailingUpdateIsLoggedAndTheOthersStillRun) {
  SceneWorld world;
  LogCapture capture;
  // The setting is global, so it is switched back on below. The capture receives the errors even
  // while the console is off.
  Log::SetConsoleEnabled(false);
  // Made before the good one and so updated first: an exception that ended the walk would leave
  // the good one without updates.
  world.Make("Bad").AddComponent<Throwing>();
  auto& good = world.Make("Good").AddComponent<UpdateOnly>();
  world.Step(2);
  Log::SetConsoleEnabled(true);
  EXPECT_EQ(good.updates, 2);
  // One error for each of the two frames: a component that throws stays enabled and is called
  // again.
  EXPECT_EQ(capture.Count(LogLevel::Error), 2u);
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "Update of"));
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "'Bad' failed: broken"));
}

TEST(Lifecycle, DisableTokenIsCancelledOnDisableAndRenewedOnEnable) {
  SceneWorld world;
  GameObject& object = world.Make("O", nullptr, false);
  auto& component = object.AddComponent<UpdateOnly>();
  // A token asked for before the first enable is already cancelled, so work tied to it does not
  // begin early.
  EXPECT_TRUE(component.DisableCancellationToken().IsCancellationRequested()) << "not enabled yet";
  object.SetActive(true);
  // Kept across the disable and enable below. A cancelled token stays cancelled, and enabling
  // again hands out a new one.
  const CancellationToken first = component.DisableCancellationToken();
  EXPECT_FALSE(first.IsCancellationRequested());
  int cancelled = 0;
  first.Register([&] { ++cancelled; });
  component.SetEnabled(false);
  // The registered function ran inside SetEnabled, with no frame in between.
  EXPECT_EQ(cancelled, 1);
  component.SetEnabled(true);
  EXPECT_FALSE(component.DisableCancellationToken().IsCancellationRequested());
  // Taken while the component is alive and read after the step, when its object has been
  // destroyed.
  const CancellationToken destroyToken = component.DestroyCancellationToken();
  object.Destroy();
  world.Step();
  EXPECT_TRUE(destroyToken.IsCancellationRequested());
}

TEST(Lifecycle, EventSubscriberTiedToAComponentStopsWithIt) {
  SceneWorld world;
  Event<int> event;
  GameObject& object = world.Make("Listener");
  auto& component = object.AddComponent<UpdateOnly>();
  int received = 0;
  // The subscription is tied to the component's lifetime, so nobody has to unsubscribe by hand.
  event.Subscribe([&](int value) { received += value; }, component.Liveness());
  event.Raise(1);
  object.Destroy();
  event.Raise(10);  // the object is still in memory, but reports destroyed
  world.Step();
  event.Raise(100);
  // The values show which call got through: 11 would mean that the second raise arrived, 101 the
  // third.
  EXPECT_EQ(received, 1);
}

// The kept scene holds the run-wide systems (root scope, event bus): it goes last, so
// the other scenes' disable reactions can still reach them.
TEST(Lifecycle, ShuttingDownDisablesAndDestroysEverythingKeptSceneLast) {
  // Declared outside the block because the world writes its shutdown calls while it is being
  // destroyed at the closing brace.
  CallLog log;
  {
    SceneWorld world;
    world.Make("A").AddComponent<RecordingComponent>(log);
    // Moves the object into the kept scene, where it is the first root.
    world.scenes.DontDestroyOnLoad(world.Make("K"));
    world.scenes.KeptScene().Root(0).AddComponent<RecordingComponent>(log);
    log.clear();
  }
  EXPECT_EQ(log, (CallLog{"A:OnDisable", "A:OnDestroy", "K:OnDisable", "K:OnDestroy"}));
}

// Each root keeps the lists of its own tree between rebuilds: changes inside one tree, moves
// between trees and the order of the roots all show in the next frame's calls.
TEST(Lifecycle, ChangesInOneTreeKeepTheWholeListInTreeOrder) {
  CallLog log;
  SceneWorld world;
  GameObject& a = world.Make("A");
  auto& recorderA = a.AddComponent<RecordingComponent>(log, "A");
  GameObject& b = world.Make("B");
  b.AddComponent<RecordingComponent>(log, "B");
  GameObject& c = world.Make("C");
  c.AddComponent<RecordingComponent>(log, "C");
  // Runs one frame and returns its Update calls alone. Clearing first drops the Awake, OnEnable
  // and OnDisable entries that the changes before it left in the log.
  const auto updatesOfOneFrame = [&] {
    log.clear();
    world.Step();
    return Only(log, "Update");
  };
  EXPECT_EQ(updatesOfOneFrame(), (CallLog{"A:Update", "B:Update", "C:Update"}));

  GameObject& child = world.Make("Child", &b);
  child.AddComponent<RecordingComponent>(log, "Child");
  EXPECT_EQ(updatesOfOneFrame(), (CallLog{"A:Update", "B:Update", "Child:Update", "C:Update"})) << "a new object in the middle tree";
  child.GetTransform().SetParent(&c.GetTransform());
  EXPECT_EQ(updatesOfOneFrame(), (CallLog{"A:Update", "B:Update", "C:Update", "Child:Update"})) << "moved to the last tree";
  recorderA.SetEnabled(false);
  EXPECT_EQ(updatesOfOneFrame(), (CallLog{"B:Update", "C:Update", "Child:Update"})) << "disabled in the first tree";
  // For an object without a parent, the sibling index is its place among the roots, so C's whole
  // tree moves ahead of the others.
  c.GetTransform().SetSiblingIndex(0);
  // Enabled last, yet it returns to its place in the tree instead of the end of the list.
  recorderA.SetEnabled(true);
  EXPECT_EQ(updatesOfOneFrame(), (CallLog{"C:Update", "Child:Update", "A:Update", "B:Update"})) << "the last root moved first";
  // An object that loses its parent becomes the last root. The roots are then C, A, B and Child,
  // and destroying B leaves C, A and Child.
  child.GetTransform().SetParent(nullptr);
  b.Destroy();
  EXPECT_EQ(updatesOfOneFrame(), (CallLog{"C:Update", "A:Update", "Child:Update"})) << "a child made a root, a root destroyed";
  // B was freed at the end of the previous frame, and its removal must not disturb the order of
  // the others.
  EXPECT_EQ(updatesOfOneFrame(), (CallLog{"C:Update", "A:Update", "Child:Update"}));
}
