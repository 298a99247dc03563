// The dependency-injection container: build order, parameters, scopes and errors.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Registered.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Injection/ContainerBuilder.h"
#include "Engine/Injection/Injectable.h"
#include "Engine/Injection/InjectionError.h"
#include "Engine/Injection/Named.h"
#include "Engine/Injection/Resolver.h"

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// What the objects under test did, in order.
struct Trace {
  std::vector<std::string> lines;
  void Add(std::string line) { lines.push_back(std::move(line)); }
};

// N makes each Step a distinct type, so several can be registered in one container and told apart
// in the trace. It implements all three lifecycle interfaces, and the entries show which of them
// the container called and when.
template <int N>
class Step : public IInitializable, public IPostInitializable, public IDisposable {
 public:
  // Keeps a pointer to the caller's Trace, so that Trace must outlive the scope, whose end still
  // writes to it through Dispose.
  void Construct(Trace& trace) {
    _trace = &trace;
    trace.Add("construct " + std::to_string(N));
  }
  void Initialize() override { _trace->Add("initialize " + std::to_string(N)); }
  void PostInitialize() override { _trace->Add("post-initialize " + std::to_string(N)); }
  void Dispose() override { _trace->Add("dispose " + std::to_string(N)); }

 private:
  // Null until Construct has run; the lifecycle methods use it unchecked, so injection has to come
  // before them.
  Trace* _trace = nullptr;
};

// Has no post-initialise or dispose step, so its single entry shows that the container treats each
// interface separately.
class OnlyInitializes : public IInitializable {
 public:
  void Construct(Trace& trace) { _trace = &trace; }
  void Initialize() override { _trace->Add("initialize only"); }

 private:
  Trace* _trace = nullptr;
};

struct Config {
  std::string key;
};

class LoadingManager {
 public:
  // Two of the parameters are a Config, one by reference and one by shared pointer, and their
  // names pick the registered values. The Trace carries no name and comes from the container's
  // services.
  void Construct(Named<"loadingConfig", const Config&> loading, Named<"levelsConfig", std::shared_ptr<Config>> levels,
                 std::shared_ptr<Trace> trace) {
    loadingKey = loading.Value().key;
    levelsKey = levels.Value()->key;
    hasTrace = trace != nullptr;
  }
  std::string loadingKey, levelsKey;
  bool hasTrace = false;
};

class DatabaseManager {
 public:
  // One parameter of this type: matched by its type, whatever its name.
  void Construct(const Config& databaseConfig, int delayFrames) {
    key = databaseConfig.key;
    delay = delayFrames;
  }
  std::string key;
  int delay = 0;
};

class IConvertor {
 public:
  virtual ~IConvertor() = default;
  virtual std::string Name() const = 0;
};
class ItemConvertor : public IConvertor {
 public:
  std::string Name() const override { return "item"; }
};
class ItemDataConvertor : public IConvertor {
 public:
  std::string Name() const override { return "item data"; }
};
// Has no default constructor, so the test makes it and registers the finished object. Construct
// writes to the trace, which shows whether and when that object was injected.
class NamedConvertor : public IConvertor {
 public:
  explicit NamedConvertor(std::string name) : _name(std::move(name)) {}
  std::string Name() const override { return _name; }
  void Construct(Trace& trace) { trace.Add("injected " + _name); }

 private:
  std::string _name;
};

// Asking for a vector of shared pointers yields all the IConvertor registrations; the names are
// copied in the order received.
class ConvertorsManager {
 public:
  void Construct(std::vector<std::shared_ptr<IConvertor>> all) {
    for (const auto& convertor : all) names.push_back(convertor->Name());
  }
  std::vector<std::string> names;
};

class ScopedService : public IDisposable {
 public:
  // The Resolver handed in is the scope doing the injecting, so its address tells a child's
  // instance from the root's.
  void Construct(Resolver& resolver, Trace& trace) {
    scope = &resolver;
    _trace = &trace;
  }
  void Dispose() override { _trace->Add("scoped service disposed"); }
  Resolver* scope = nullptr;

 private:
  Trace* _trace = nullptr;
};

// Declared ahead because Pong and Ping take each other by reference, which makes the dependency a
// cycle.
struct Ping;
struct Pong {
  void Construct(Ping& other) { ping = &other; }
  Ping* ping = nullptr;
};
struct Ping {
  void Construct(Pong& other) { pong = &other; }
  Pong* pong = nullptr;
};

// Gets no name in the type registry, so an error has to fall back on its C++ type name.
struct Unregistered {};
// Gets a registry name in a test below but is never added to a container: a known name does not
// make a type resolvable.
struct RegisteredButAbsent {};
// The Trace comes first and is registered by the test, so the build fails on the second parameter.
struct NeedsUnregistered {
  void Construct(Trace&, Unregistered&) {}
};
struct NeedsRegisteredName {
  void Construct(RegisteredButAbsent&) {}
};

// Base layer of the injected components. Its Construct and the derived ones are separate methods,
// not overrides, so the container has to call each layer itself, base first.
class TurretComponent : public Injectable<TurretComponent> {
 public:
  void Construct(Trace& trace) {
    trace.Add("turret layer");
    _trace = &trace;
  }

 protected:
  Trace* _trace = nullptr;
};
class MortarComponent : public Injectable<MortarComponent, TurretComponent> {
 public:
  // Uses the _trace set by the base layer's Construct; run in the other order it would dereference
  // null.
  void Construct(Config& config) { _trace->Add("mortar layer with " + config.key); }
};
class HeavyMortar : public MortarComponent {};  // no Construct of its own
// A layer whose registered base is stated where it derives from it.
class FieldMortar : public Injectable<FieldMortar, Registered<FieldMortar, TurretComponent>> {
 public:
  void Construct(Config& config) { _trace->Add("field mortar layer with " + config.key); }
};
static_assert(std::is_same_v<FieldMortar::RegisteredBases::List, Bases<TurretComponent>>);

}  // namespace

// Each phase finishes for the whole container before the next starts, so an Initialize can count
// on all objects being injected, and a PostInitialize on all Initialize calls being done.
TEST(Container, EntryPointsInitialiseAllBeforeAnyPostInitialiseAndDisposeInReverse) {
  Trace trace;
  ContainerBuilder builder;
  builder.RegisterInstance(trace);
  builder.RegisterEntryPoint<Step<1>>().AsSelf();
  builder.RegisterEntryPoint<OnlyInitializes>();
  builder.RegisterEntryPoint<Step<2>>();
  builder.Register<Step<3>>();  // a plain single instance: no entry-point steps, but it is disposed
  builder.RegisterEntryPoint<Step<4>>();
  builder.RegisterBuildCallback([&trace](Resolver&) { trace.Add("build callback"); });
  std::unique_ptr<Resolver> scope = builder.Build();
  EXPECT_THAT(trace.lines, ElementsAre("construct 1", "construct 2", "construct 3", "construct 4", "build callback",
                                       "initialize 1", "initialize only", "initialize 2", "initialize 4",
                                       "post-initialize 1", "post-initialize 2", "post-initialize 4"));
  EXPECT_NE(scope->TryResolve<Step<1>>(), nullptr);
  EXPECT_EQ(scope->TryResolve<Step<2>>(), nullptr) << "an entry point is resolvable only when asked";

  // Drops the build's entries so the next check sees just the disposals. OnlyInitializes has no
  // Dispose, so four of the five objects report.
  trace.lines.clear();
  scope.reset();
  EXPECT_THAT(trace.lines, ElementsAre("dispose 4", "dispose 3", "dispose 2", "dispose 1"));
}

// Records its end: whatever a destructor still uses (a last queued save) was made earlier.
template <int N>
class Ending {
 public:
  void Construct(Trace& trace) { _trace = &trace; }
  ~Ending() {
    if (_trace) _trace->Add("destroy " + std::to_string(N));
  }

 private:
  Trace* _trace = nullptr;
};

// No Dispose is involved here: the entries come from destructors, so the scope must drop its
// references one by one, newest first. The test keeps no pointer to the objects, which would delay
// their end.
TEST(Container, EndingAScopeLetsGoOfWhatItMadeNewestFirst) {
  Trace trace;
  ContainerBuilder builder;
  builder.RegisterInstance(trace);
  builder.Register<Ending<1>>();
  builder.Register<Ending<2>>();
  builder.Register<Ending<3>>();
  builder.Register<Ending<4>>();
  builder.Register<Ending<5>>();
  builder.Register<Ending<6>>();
  std::unique_ptr<Resolver> scope = builder.Build();
  scope.reset();
  EXPECT_THAT(trace.lines, ElementsAre("destroy 6", "destroy 5", "destroy 4", "destroy 3", "destroy 2", "destroy 1"));
}

TEST(Container, RegistrationParametersReachConstructByNameOrByType) {
  // Passed below by std::ref, so the const Config& parameter refers to this object and it must
  // outlive the build.
  Config loading{"loading"};
  ContainerBuilder builder;
  builder.RegisterInstance(std::make_shared<Trace>());
  builder.Register<LoadingManager>()
      .WithParameter("levelsConfig", std::make_shared<Config>(Config{"levels"}))
      .WithParameter("loadingConfig", std::ref(loading));
  // The name "delay" differs from the parameter name delayFrames; the value still arrives, because
  // it is the one int given and Construct takes one int.
  builder.Register<DatabaseManager>().WithParameter("databaseConfig", Config{"database"}).WithParameter("delay", 3);
  std::unique_ptr<Resolver> scope = builder.Build();

  auto manager = scope->Resolve<LoadingManager>();
  EXPECT_EQ(manager->loadingKey, "loading");
  EXPECT_EQ(manager->levelsKey, "levels");
  EXPECT_TRUE(manager->hasTrace) << "parameters and services mix in one Construct";
  auto database = scope->Resolve<DatabaseManager>();
  EXPECT_EQ(database->key, "database");
  EXPECT_EQ(database->delay, 3);
}

// Resolving one service takes the last of three registrations; resolving all gives the three in
// the order they were added, whether the container makes the object or is handed it.
TEST(Container, ResolveAllKeepsRegistrationOrderAndResolveTakesTheLast) {
  Trace trace;
  ContainerBuilder builder;
  builder.RegisterInstance(trace);
  builder.Register<ItemConvertor>(Lifetime::Scoped).As<IConvertor>();
  auto configured = std::make_shared<NamedConvertor>("configured");
  builder.RegisterInstance(configured).As<IConvertor>();
  builder.Register<ItemDataConvertor>(Lifetime::Scoped).As<IConvertor>();
  builder.RegisterEntryPoint<OnlyInitializes>();
  builder.Register<ConvertorsManager>();
  std::unique_ptr<Resolver> scope = builder.Build();

  EXPECT_EQ(scope->Resolve<ConvertorsManager>()->names, (std::vector<std::string>{"item", "configured", "item data"}));
  EXPECT_EQ(scope->Resolve<IConvertor>()->Name(), "item data");
  EXPECT_EQ(scope->ResolveAll<IConvertor>()[1], configured) << "an instance is handed out as given";
  EXPECT_EQ(scope->TryResolve<NamedConvertor>(), nullptr) << "registered only as the interface";
  EXPECT_EQ(scope->TryResolve<ItemConvertor>(), nullptr);
  EXPECT_THAT(trace.lines, ElementsAre("initialize only")) << "registered instances are not injected by the build";

  scope->Inject(*configured);  // what an installer's Construct does with its configured objects
  EXPECT_THAT(trace.lines, ElementsAre("initialize only", "injected configured"));
}

TEST(Container, ChildScopesFallBackToTheirParentAndMakeTheirOwnScopedInstances) {
  Trace trace;
  ContainerBuilder builder;
  builder.RegisterInstance(trace);
  builder.Register<ItemConvertor>().As<IConvertor>();
  builder.Register<ScopedService>(Lifetime::Scoped);
  std::unique_ptr<Resolver> root = builder.Build();
  auto rootService = root->Resolve<ScopedService>();
  EXPECT_EQ(rootService->scope, root.get());

  std::unique_ptr<Resolver> empty = root->CreateChild();  // a level's scope that registers nothing
  EXPECT_EQ(empty->Resolve<IConvertor>(), root->Resolve<IConvertor>()) << "a singleton is shared";
  auto childService = empty->Resolve<ScopedService>();
  EXPECT_NE(childService, rootService) << "a scoped service is made again per scope";
  EXPECT_EQ(childService->scope, empty.get()) << "and injected from the scope that made it";
  EXPECT_EQ(empty->Resolve<ScopedService>(), childService);

  std::unique_ptr<Resolver> adding =
      root->CreateChild([](ContainerBuilder& child) { child.Register<ItemDataConvertor>().As<IConvertor>(); });
  EXPECT_EQ(adding->Resolve<IConvertor>()->Name(), "item data") << "the nearest registration wins";
  std::vector<std::string> names;
  for (const auto& convertor : adding->ResolveAll<IConvertor>()) names.push_back(convertor->Name());
  EXPECT_THAT(names, ElementsAre("item", "item data"));
  EXPECT_EQ(root->Resolve<IConvertor>()->Name(), "item") << "a child's registrations stay in the child";

  // The test still holds childService, so Dispose follows the end of the scope and not the last
  // shared pointer.
  empty.reset();
  EXPECT_THAT(trace.lines, ElementsAre("scoped service disposed")) << "the child ends what it made, only that";
  // Children end before the root they fall back on. This one never resolved a ScopedService, so
  // the second entry comes from the root's own instance.
  adding.reset();
  root.reset();
  EXPECT_THAT(trace.lines, ElementsAre("scoped service disposed", "scoped service disposed"));
}

// Each Construct needs a reference to the other object. Making both first and injecting afterwards
// gives each a valid address to store, though the other may not have been injected yet.
TEST(Container, EverythingIsMadeBeforeAnyConstructSoCyclesResolve) {
  ContainerBuilder builder;
  builder.Register<Ping>();
  builder.Register<Pong>();
  std::unique_ptr<Resolver> scope = builder.Build();
  auto ping = scope->Resolve<Ping>();
  auto pong = scope->Resolve<Pong>();
  EXPECT_EQ(ping->pong, pong.get());
  EXPECT_EQ(pong->ping, ping.get());
}

TEST(Container, AMissingDependencyNamesTheTypeBeingBuiltAndTheTypeMissing) {
  // These names go to the shared type registry, not into a builder, so resolving the types still
  // fails and the errors can quote the names.
  TypeRegistry::Instance().Register<NeedsRegisteredName>("Tests.NeedsRegisteredName, Tests");
  TypeRegistry::Instance().Register<RegisteredButAbsent>("Tests.RegisteredButAbsent, Tests");
  struct Case {
    std::function<void(ContainerBuilder&)> configure;
    std::vector<std::string> named;
  };
  const Case cases[] = {
      {[](ContainerBuilder& b) { b.Register<NeedsRegisteredName>(); },
       {"Cannot build 'Tests.NeedsRegisteredName, Tests'", "'Tests.RegisteredButAbsent, Tests'"}},
      {[](ContainerBuilder& b) {
         b.Register<Trace>();
         b.Register<NeedsUnregistered>();
       },
       {"Cannot build '(anonymous namespace)::NeedsUnregistered'", "'(anonymous namespace)::Unregistered'"}},
      {[](ContainerBuilder& b) { b.Register<LoadingManager>(); },
       {"Cannot build '(anonymous namespace)::LoadingManager'", "\"loadingConfig\"",
        "'(anonymous namespace)::Config'"}},
      {[](ContainerBuilder& b) { b.Register<DatabaseManager>().WithParameter("databaseConfig", Config{}); },
       {"Cannot build '(anonymous namespace)::DatabaseManager'", "'int' by value"}},
  };
  for (const Case& c : cases) {
    ContainerBuilder builder;
    c.configure(builder);
    try {
      builder.Build();
      ADD_FAILURE() << "built with a missing dependency: " << c.named.front();
    } catch (const InjectionError& error) {
      for (const std::string& part : c.named) EXPECT_THAT(error.what(), HasSubstr(part));
    }
  }
  ContainerBuilder empty;
  std::unique_ptr<Resolver> scope = empty.Build();  // no registrations at all is a valid container
  // The inner catch checks the text and rethrows, since EXPECT_THROW looks at the exception's type
  // alone.
  EXPECT_THROW(
      {
        try {
          scope->Resolve<RegisteredButAbsent>();
        } catch (const InjectionError& error) {
          EXPECT_THAT(error.what(), HasSubstr("'Tests.RegisteredButAbsent, Tests'"));
          throw;
        }
      },
      InjectionError);
}

TEST(Container, InjectReachesEveryLayerOfAnObjectHeldByItsBase) {
  Trace trace;
  Config config{"shells"};
  ContainerBuilder builder;
  builder.RegisterInstance(trace);
  builder.RegisterInstance(config);
  std::unique_ptr<Resolver> scope = builder.Build();

  std::unique_ptr<IInjectable> mortar = std::make_unique<MortarComponent>();
  // The static type is just the interface, so the layers have to be found from the object itself:
  // turret first, then mortar, which needs the Config as well.
  scope->Inject(*mortar);
  EXPECT_THAT(trace.lines, ElementsAre("turret layer", "mortar layer with shells"));

  trace.lines.clear();
  HeavyMortar heavy;
  TurretComponent& asTurret = heavy;
  scope->Inject(asTurret);  // the run-time class decides, each layer once
  EXPECT_THAT(trace.lines, ElementsAre("turret layer", "mortar layer with shells"));

  trace.lines.clear();
  FieldMortar field;
  scope->Inject(static_cast<TurretComponent&>(field));
  EXPECT_THAT(trace.lines, ElementsAre("turret layer", "field mortar layer with shells"));

  // The scope holds no Ping, so the throw is the sign that Pong's Construct was attempted,
  // although Pong has no Injectable base.
  Pong plain;
  EXPECT_THROW(scope->Inject(plain), InjectionError) << "a plain object's Construct is called too";
}
