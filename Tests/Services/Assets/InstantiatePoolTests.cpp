/*
 * Requests prefab instances through the asset service and follows them through release, reuse,
 * revocation and destruction. A contract counts the instances made for it, pooled ones included,
 * while the pool belongs to the key and is shared by contracts. Releasing an instance switches it
 * off and pools it, unless its contract was revoked and is still waiting for live instances, in
 * which case it is destroyed. `HeldReferences` is checked beside the contract's count to show that
 * the template's references are given back too. The last test covers contracts that do not pool.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Log.h"
#include "Engine/Injection/ContainerBuilder.h"
#include "Engine/Injection/Injectable.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Fundamentals/Specifics/Components/SceneObject.h"
#include "Services/Assets/Specifics/ReferenceInstantiateProvider.h"
#include "Support/AssetWorld.h"

using namespace Services::Assets;
using Implementations::Fundamentals::SceneObject;
using TestSupport::PrefabJson;
using TestSupport::SceneJson;

namespace {

// The type name by which the prefab JSON asks for this component.
const std::string kSceneObject = "Implementations.Fundamentals.SceneObject, Game";

// Empty because only its address matters: the probe checks that it received one.
struct Dependency {};

/// Records whether it was injected before it woke.
class InjectionProbe : public Engine::Component, public Engine::Injectable<InjectionProbe> {
 public:
  void Construct(Dependency& dependency) { _dependency = &dependency; }
  // Fixes the state at this moment, since a later injection would make `IsInjected` true and hide
  // a wrong order.
  void Awake() override { injectedAtAwake = _dependency != nullptr; }
  void OnEnable() override {
    injectedAtEnable = _dependency != nullptr;
    ++enables;
  }
  bool IsInjected() const { return _dependency != nullptr; }

  bool injectedAtAwake = false;
  bool injectedAtEnable = false;
  // Counted rather than flagged, so that an object enabled twice while being built is noticed.
  int enables = 0;

 private:
  // Not owned; null until `Construct` runs.
  Dependency* _dependency = nullptr;
};

/// Hands itself back whenever it is disabled, as projectiles do.
class SelfReleasingObject : public SceneObject {
 public:
  // Releasing an instance disables it, so this calls `Release` again from inside the first one.
  void OnDisable() override { Release(); }
};

/// A pooled kind that the unit prefab does not carry.
class OtherInstance : public SceneObject {};

void RegisterTestComponents() {
  // The registry is shared by the whole process, so the static's initialiser registers the types
  // on the first call and later calls skip it.
  static const bool once = [] {
    TestSupport::RegisterAssetTypes();
    auto& registry = Engine::TypeRegistry::Instance();
    Engine::RegisterComponent<InjectionProbe>(registry, "Tests.InjectionProbe, Tests", Engine::Bases<Engine::Component>{});
    Engine::RegisterComponent<SelfReleasingObject>(registry, "Tests.SelfReleasingObject, Tests",
                                                   Engine::Bases<SceneObject>{});
    return true;
  }();
  (void)once;
}

// Level and whole text must both match; the count tells an error logged once from one logged on
// each request.
std::size_t CountLines(const Engine::LogCapture& log, Engine::LogLevel level, const std::string& text) {
  std::size_t count = 0;
  for (const auto& line : log.Lines())
    if (line.level == level && line.text == text) ++count;
  return count;
}

using UnitContract = ReferenceInstantiateContract<SceneObject>;
using Unit = Engine::ComponentHandle<SceneObject>;

class InstantiatePool : public testing::Test {
 protected:
  // The body runs after the members, `assets` included, are built, but before a test makes its
  // first request.
  InstantiatePool() { RegisterTestComponents(); }

  // Waits for the request to finish; the handle is invalid if no instance could be made.
  Unit Request(const std::shared_ptr<UnitContract>& with, Engine::Transform* container = nullptr) {
    return assets.Await(assets.service->GetAsset<SceneObject>(with, container));
  }
  // Awaits one request before starting the next, and returns nothing in between, so with an empty
  // pool each entry is a new object in order of request.
  std::vector<Unit> RequestMany(int count) {
    std::vector<Unit> made;
    for (int i = 0; i < count; ++i) made.push_back(Request(contract));
    return made;
  }
  Engine::Scene& LoadLevel() {
    // Additive, so the scene already there stays loaded and the level can later be unloaded on its
    // own.
    auto load = assets.world.scenes.LoadSceneAsync("Level", Engine::LoadSceneMode::Additive);
    assets.world.Step(2);
    EXPECT_TRUE(load.Succeeded());
    return *assets.world.scenes.FindScene(load.Result());
  }
  // Counts by key, not by contract, as contracts with the same key share a pool.
  std::size_t Pooled(const std::string& key = "Unit") const { return assets.instantiateProvider->PooledCount(key); }

  // The first list holds the files, the second maps asset keys to them. "Broken" names a file that
  // is not in the first list, so its load fails until a test writes it. The two probe prefabs
  // differ only in whether their root is active.
  TestSupport::AssetWorld assets{
      {{"unit.json", PrefabJson("Unit", {kSceneObject})},
       {"probe.json", PrefabJson("Probe", {kSceneObject, "Tests.InjectionProbe, Tests"})},
       {"sleeping-probe.json", PrefabJson("Probe", {kSceneObject, "Tests.InjectionProbe, Tests"}, false)},
       {"bullet.json", PrefabJson("Bullet", {"Tests.SelfReleasingObject, Tests"})},
       {"level.json", SceneJson({"Container", "Given", "Authored"})}},
      {{"Unit", "unit.json"},
       {"Probe", "probe.json"},
       {"SleepingProbe", "sleeping-probe.json"},
       {"Bullet", "bullet.json"},
       {"Broken", "broken.json"},
       {"Level", "level.json"}}};
  // Tests that repeat their steps put a fresh contract here, so that the count starts at zero
  // again.
  std::shared_ptr<UnitContract> contract = std::make_shared<UnitContract>("Unit");
};

TEST_F(InstantiatePool, FiveReturnedComeBackFirstReturnedFirstWithoutNewObjects) {
  const std::vector<Unit> made = RequestMany(5);
  for (const Unit& unit : made) ASSERT_TRUE(unit.IsValid());
  EXPECT_EQ(contract->ReferencesCount(), 5);
  const int held = assets.HeldReferences("Unit");  // the template and one per instance

  // Neither the order of creation nor its reverse, and the first one returned, 3, must come back
  // first. A pool that handed out the latest return would give 2 instead.
  const std::vector<int> returnOrder{3, 1, 4, 0, 2};
  for (int i : returnOrder) made[i]->Release();
  EXPECT_EQ(Pooled(), 5u);
  for (const Unit& unit : made) EXPECT_FALSE(unit->GetGameObject().ActiveSelf());

  for (int i : returnOrder) {
    auto again = assets.service->GetAsset<SceneObject>(contract);
    // Checked straight after the call, with no step or wait in between.
    ASSERT_TRUE(again.IsCompleted()) << "reuse waits no frame";
    EXPECT_TRUE(again.Result() == made[i]);
    EXPECT_TRUE(made[i]->GetGameObject().ActiveSelf());
  }
  // Still five: returning an instance does not lower the count, and reusing it does not raise it.
  EXPECT_EQ(contract->ReferencesCount(), 5);
  EXPECT_EQ(assets.HeldReferences("Unit"), held);
  EXPECT_EQ(Pooled(), 0u);
}

TEST_F(InstantiatePool, RevokingDestroysPooledAtOnceAndEachLiveOneOnItsReturn) {
  // Revoking twice must not make the contract wait for one object more than it has.
  for (int revocations : {1, 2}) {
    SCOPED_TRACE(revocations);
    contract = std::make_shared<UnitContract>("Unit");
    const std::vector<Unit> made = RequestMany(5);
    made[0]->Release();
    made[1]->Release();
    // The second pass revokes again while the three live instances are still out.
    for (int i = 0; i < revocations; ++i) assets.service->RevokeAsset(contract);

    EXPECT_FALSE(made[0].IsValid());
    EXPECT_FALSE(made[1].IsValid());
    // Five were made and the two pooled ones are destroyed, leaving three to wait for.
    EXPECT_EQ(contract->ReferencesCount(), 3);
    EXPECT_TRUE(assets.instantiateProvider->IsWaiting(*contract));
    for (int i = 2; i < 5; ++i) {
      made[i]->Release();
      EXPECT_FALSE(made[i].IsValid()) << "return " << i;
      // With i = 2, 3 and 4 the count falls to 2, 1 and 0, and the wait ends with the last return.
      EXPECT_EQ(contract->ReferencesCount(), 4 - i);
    }
    EXPECT_FALSE(assets.instantiateProvider->IsWaiting(*contract));

    const Unit later = Request(contract);
    later->Release();
    EXPECT_TRUE(later.IsValid()) << "after the wait, returns are pooled again";
    EXPECT_EQ(Pooled(), 1u);
    // Empties the pool; otherwise the next pass, which uses the same key, would be handed this
    // leftover.
    assets.service->RevokeAsset(contract);
    assets.world.Step();
  }
}

TEST_F(InstantiatePool, AnInstanceIsChargedToTheContractWhoseRequestMadeIt) {
  const auto other = std::make_shared<UnitContract>("Unit");
  const Unit mine = Request(contract);
  const Unit theirs = Request(other);
  assets.service->RevokeAsset(contract);
  ASSERT_TRUE(assets.instantiateProvider->IsWaiting(*contract));

  // Returned while the first contract waits on the same key, so the provider must go by the
  // contract that made the instance.
  theirs->Release();
  EXPECT_TRUE(theirs.IsValid()) << "the other contract's instance is pooled, not destroyed";
  EXPECT_EQ(other->ReferencesCount(), 1);
  EXPECT_EQ(contract->ReferencesCount(), 1);

  mine->Release();
  EXPECT_FALSE(mine.IsValid());
  EXPECT_EQ(contract->ReferencesCount(), 0);
  EXPECT_FALSE(assets.instantiateProvider->IsWaiting(*contract));
  // The first contract gets an instance it did not make, as the wait is over and this one lies in
  // the pool.
  EXPECT_TRUE(Request(contract) == theirs) << "the pool is shared by the key";
}

TEST_F(InstantiatePool, AnInstanceDestroyedWithItsSceneIsNeverHandedOutAgain) {
  for (bool pooled : {true, false}) {
    SCOPED_TRACE(pooled ? "pooled" : "in use");
    contract = std::make_shared<UnitContract>("Unit");
    Engine::Scene& level = LoadLevel();
    // Placed inside the level, so that unloading the scene destroys the instance without its being
    // released.
    const Unit first = Request(contract, &level.Find("Container")->GetTransform());
    ASSERT_TRUE(first.IsValid());
    if (pooled) first->Release();
    assets.world.scenes.UnloadSceneAsync(level);
    assets.world.Step();
    ASSERT_FALSE(first.IsValid());

    // Only the pooled case asks again, to see that the pool skips its dead entry; the other goes
    // straight to revocation.
    if (pooled) {
      const Unit next = Request(contract);
      ASSERT_TRUE(next.IsValid());
      EXPECT_FALSE(next == first);
      EXPECT_EQ(contract->ReferencesCount(), 1) << "the destroyed one no longer counts";
      EXPECT_EQ(assets.HeldReferences("Unit"), 2) << "the template and the new instance";
      next->Release();
    }
    assets.service->RevokeAsset(contract);
    // An instance destroyed while in use can never be returned, so revocation must stop counting
    // it rather than wait for it.
    EXPECT_EQ(contract->ReferencesCount(), 0);
    EXPECT_FALSE(assets.instantiateProvider->IsWaiting(*contract)) << "nothing destroyed keeps it waiting";
    assets.world.Step();
  }
}

TEST_F(InstantiatePool, AFailedTemplateLoadIsLoggedWithTheKeyAndALaterRequestLoadsAgain) {
  const auto broken = std::make_shared<UnitContract>("Broken");
  Engine::LogCapture log;
  EXPECT_FALSE(Request(broken).IsValid());
  EXPECT_FALSE(Request(broken).IsValid());
  // One line for each request: a failed load is tried anew instead of being remembered.
  EXPECT_EQ(CountLines(log, Engine::LogLevel::Error, "Failed to load asset: Broken"), 2u);
  EXPECT_EQ(broken->ReferencesCount(), 0);

  // The same key and contract now find a file, so the next request must load it.
  assets.folder.Write("broken.json", PrefabJson("Mended", {kSceneObject}));
  const Unit mended = Request(broken);
  ASSERT_TRUE(mended.IsValid());
  EXPECT_EQ(mended->GetGameObject().Name(), "Mended");
  // The instance carries the key it was requested by, not its file name or object name.
  EXPECT_EQ(mended->AssetGUID(), "Broken");
  EXPECT_EQ(broken->ReferencesCount(), 1);
}

TEST_F(InstantiatePool, ComponentsAreInjectedBeforeTheyWakeAndAnInactiveTemplateStaysInactive) {
  Dependency dependency;
  Engine::ContainerBuilder builder;
  builder.RegisterInstance(dependency);
  std::unique_ptr<Engine::Resolver> resolver = builder.Build();
  // Visits the components of the object it is given; the cast yields null for those that are not
  // injectable, and they are skipped.
  assets.world.scenes.SetInjector([&](Engine::GameObject& object) {
    for (std::size_t i = 0; i < object.ComponentCount(); ++i)
      if (auto* injectable = dynamic_cast<Engine::IInjectable*>(&object.ComponentAt(i))) resolver->Inject(*injectable);
  });

  for (const char* key : {"Probe", "SleepingProbe"}) {
    SCOPED_TRACE(key);
    const bool active = std::string(key) == "Probe";
    const Unit made = Request(std::make_shared<UnitContract>(key));
    ASSERT_TRUE(made.IsValid());
    Engine::GameObject& root = made->GetGameObject();
    const auto* probe = root.GetComponent<InjectionProbe>();
    // Holds for both prefabs: injection does not depend on the object waking.
    EXPECT_TRUE(probe->IsInjected());
    EXPECT_EQ(root.ActiveSelf(), active);
    // Exactly one for the active prefab, which rules out an early enable during building followed
    // by a second one.
    EXPECT_EQ(probe->enables, active ? 1 : 0);
    // False for the sleeping prefab although it was injected, because `Awake` has not run yet.
    EXPECT_EQ(probe->injectedAtAwake, active);
    EXPECT_EQ(probe->injectedAtEnable, active);
    // The finished object must not stay under whatever parent it was built beneath, and must land
    // in the active scene.
    EXPECT_EQ(root.Parent(), nullptr);
    EXPECT_EQ(&root.GetScene(), &assets.world.scenes.ActiveScene());
  }
}

TEST_F(InstantiatePool, ObjectsGoUnderTheGivenContainerElseTheContractsElseTheSceneRoot) {
  Engine::Scene& level = LoadLevel();
  Engine::Transform& given = level.Find("Given")->GetTransform();
  Engine::Transform& authored = level.Find("Authored")->GetTransform();
  const auto placed = std::make_shared<UnitContract>("Unit");
  placed->SetAssetContainer(&authored);

  struct Case {
    const char* name;
    std::shared_ptr<UnitContract> contract;
    Engine::Transform* given;
    Engine::Transform* expected;
  };
  // Each pass releases its instance, so the later ones draw it from the pool and also test moving
  // a reused object: from the given container to the contract's, then to no parent at all.
  for (const Case& c : {Case{"given", placed, &given, &given}, Case{"contract's", placed, nullptr, &authored},
                        Case{"neither", contract, nullptr, nullptr}}) {
    SCOPED_TRACE(c.name);
    const Unit made = Request(c.contract, c.given);
    ASSERT_TRUE(made.IsValid());
    EXPECT_EQ(made->GetTransform().Parent(), c.expected);
    made->Release();
  }

  // Reuse keeps the local pose it was returned with, under the new container.
  const Unit moved = Request(placed, &given);
  // Set before the release, to be compared once the object has been reused under another
  // container.
  moved->GetTransform().SetLocalPosition({1.0f, 2.0f, 3.0f});
  moved->Release();
  const Unit reused = Request(placed);
  ASSERT_TRUE(reused == moved);
  EXPECT_EQ(reused->GetTransform().Parent(), &authored);
  EXPECT_EQ(reused->GetTransform().LocalPosition(), glm::vec3(1.0f, 2.0f, 3.0f));
}

TEST_F(InstantiatePool, ARequestOfAnotherKindLeavesThePooledInstanceInThePool) {
  const Unit made = Request(contract);
  made->Release();
  const auto otherKind = std::make_shared<ReferenceInstantiateContract<OtherInstance>>("Unit");
  // The prefab has no such component, so the request fails, yet it must neither use up nor wake
  // the pooled instance.
  EXPECT_FALSE(assets.Await(assets.service->GetAsset<OtherInstance>(otherKind)).IsValid());
  EXPECT_EQ(Pooled(), 1u);
  EXPECT_FALSE(made->GetGameObject().ActiveSelf());
  EXPECT_TRUE(Request(contract) == made);
}

TEST_F(InstantiatePool, AnInstanceThatReleasesItselfWhenDisabledIsPooledOnceAndHeardOnce) {
  using Bullet = Engine::ComponentHandle<SelfReleasingObject>;
  const auto bullets = std::make_shared<ReferenceInstantiateContract<SelfReleasingObject>>("Bullet");
  const Bullet bullet = assets.Await(assets.service->GetAsset<SelfReleasingObject>(bullets));
  ASSERT_TRUE(bullet.IsValid());
  // Two releases, one nested in the other, must give a single pool entry; a double entry would let
  // two requests share one object.
  bullet->Release();  // its disabling releases it again
  EXPECT_EQ(Pooled("Bullet"), 1u);
  EXPECT_EQ(bullet->OnReleased().SubscriberCount(), 0u) << "nobody listens while it lies in the pool";
  // A release while the object already lies in the pool must change nothing.
  bullet->Release();
  EXPECT_EQ(Pooled("Bullet"), 1u);
  EXPECT_TRUE(assets.Await(assets.service->GetAsset<SelfReleasingObject>(bullets)) == bullet);
  EXPECT_EQ(bullets->ReferencesCount(), 1);
}

TEST_F(InstantiatePool, NewObjectsOfAnActiveTemplateSurviveASceneSwitchWhileTheyAreBuilt) {
  // Not awaited yet, so the scene switch below starts while this request is still under way.
  auto request = assets.service->GetAsset<SceneObject>(contract);
  // Single mode replaces the loaded scenes, which would take along an instance being built in one
  // of them.
  auto switchScene = assets.world.scenes.LoadSceneAsync("Level", Engine::LoadSceneMode::Single);
  const Unit made = assets.Await(request);
  ASSERT_TRUE(switchScene.Succeeded());
  ASSERT_TRUE(made.IsValid());
  EXPECT_TRUE(made->GetGameObject().ActiveInHierarchy());
  EXPECT_EQ(made->GetGameObject().GetScene().Name(), "Level");
  // The parent that new objects are built beneath lives in a scene that survives such loads.
  EXPECT_TRUE(ReferenceInstantiateProvider::GetOrCreateInactiveTemplateParent().GetScene().IsKeptAcrossLoads());
}

TEST(InstantiateNotPooled, RevocationDestroysRecordedObjectsReleasesTheTemplateAndNeverReleasesTwice) {
  RegisterTestComponents();
  TestSupport::AssetWorld assets{{{"unit.json", PrefabJson("Unit", {kSceneObject})}}, {{"Unit", "unit.json"}}};
  // Asks for the game object itself rather than a component, which makes the contract one that
  // does not pool.
  const auto plain = std::make_shared<ReferenceInstantiateContract<Engine::GameObject>>("Unit");
  ASSERT_FALSE(plain->IsPoolable());
  auto request = [&] { return assets.Await(assets.service->GetAsset<Engine::GameObject>(plain)); };

  const Engine::ObjectHandle a = request();
  const Engine::ObjectHandle b = request();
  ASSERT_TRUE(a.IsValid() && b.IsValid());
  EXPECT_EQ(plain->ReferencesCount(), 2);
  assets.service->RevokeAsset(plain);
  // Both are still in use, yet they go at once: without a pool there is no return to wait for.
  EXPECT_FALSE(a.IsValid());
  EXPECT_FALSE(b.IsValid());
  EXPECT_EQ(plain->ReferencesCount(), 0);
  EXPECT_EQ(assets.HeldReferences("Unit"), 0) << "the template is released with the last object";

  const Engine::ObjectHandle c = request();
  ASSERT_TRUE(c.IsValid()) << "the next request loads the template again";
  // One more object counted than recorded: the template stays for it, and a
  // second revocation finds nothing to release again.
  plain->SetReferencesCount(plain->ReferencesCount() + 1);
  Engine::LogCapture log;
  assets.service->RevokeAsset(plain);
  EXPECT_FALSE(c.IsValid());
  EXPECT_EQ(CountLines(log, Engine::LogLevel::Error, "Release asset failed."), 1u);
  EXPECT_EQ(plain->ReferencesCount(), 1);
  EXPECT_EQ(assets.HeldReferences("Unit"), 1);
  // The object recorded is already gone, so this call must leave the count at 1 and log no second
  // error.
  assets.service->RevokeAsset(plain);
  EXPECT_EQ(plain->ReferencesCount(), 1);
  EXPECT_EQ(CountLines(log, Engine::LogLevel::Error, "Release asset failed."), 1u);
}

}  // namespace
