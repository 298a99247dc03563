/*
 * Tests how the factories config keeps its table and how the manager and installer serve it. The
 * config is filled through SetFactory or read from JSON, and lookups go by exact class, with
 * failures compared by their message. The later tests hand the config to a container, whose build
 * injects the factories and makes them resolvable. Each test calls RegisterProbes first, since the
 * test factories are known to the type registry only after that.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Database/Basics/DatabaseManager.h"
#include "Engine/Injection/ContainerBuilder.h"
#include "Engine/Injection/Injectable.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Factories/Basics/AbstractFactoryConfig.h"
#include "Factories/Basics/FactoriesConfig.h"
#include "Factories/Basics/FactoriesManager.h"
#include "Factories/Installers/FactoriesInstaller.h"
#include "Factories/Specifics/DevicesFactory.h"
#include "Factories/Specifics/ParticlesFactory.h"
#include "Factories/Specifics/UnitsFactory.h"
#include "FactoryTestWorld.h"
#include "Levels/Basics/LevelsConfig.h"
#include "Levels/Basics/LevelsManager.h"
#include "Units/Basics/UnitsConfig.h"
#include "Units/Basics/UnitsManager.h"

using namespace Implementations::Factories;

namespace {

// Empty, because only its address matters: the injection test checks that the factory received
// this very object.
struct Dependency {};

/// A factory that records its injection.
class ProbeFactory : public AbstractFactoryConfig, public Engine::Injectable<ProbeFactory> {
 public:
  void Construct(Dependency& dependency) { injectedWith = &dependency; }
  // Stays null until the container has called Construct.
  Dependency* injectedWith = nullptr;
};

/// A kind of the devices factory, for the exact-class rule.
class SpecialDevicesFactory : public DevicesFactory {};

void RegisterProbes() {
  // The type registry is one instance for the whole process, so the static guard keeps the
  // registrations to a single run however many tests call this and in whatever order.
  static const bool once = [] {
    FactoryTests::RegisterTypes();
    auto& registry = Engine::TypeRegistry::Instance();
    registry.Register<ProbeFactory>("Tests.ProbeFactory, Tests", Engine::Bases<AbstractFactoryConfig>{});
    registry.Register<SpecialDevicesFactory>("Tests.SpecialDevicesFactory, Tests", Engine::Bases<DevicesFactory>{});
    return true;
  }();
  (void)once;
}

// Turns a logic_error into its message so that cases can be compared as text. A call that does not
// throw gives "no failure", which matches no expected message, and an exception of another kind
// passes through and fails the test.
std::string FailureOf(const std::function<void()>& call) {
  try {
    call();
  } catch (const std::logic_error& failure) {
    return failure.what();
  }
  return "no failure";
}

}  // namespace

TEST(FactoriesRegistry, HandsOutTheFactoryOfExactlyTheClassAsked) {
  RegisterProbes();
  FactoriesConfig config;
  auto devices = std::make_shared<DevicesFactory>();
  auto special = std::make_shared<SpecialDevicesFactory>();
  config.SetFactory(devices);
  config.SetFactory<SpecialDevicesFactory>(special);
  // The class has to be named here, since it cannot be deduced from nullptr.
  config.SetFactory<ParticlesFactory>(nullptr);

  // The special factory is a DevicesFactory too, so a lookup that accepted derived classes could
  // hand out either of them.
  EXPECT_EQ(config.GetFactory<DevicesFactory>(), devices) << "not the kind registered after it";
  EXPECT_EQ(config.GetFactory<SpecialDevicesFactory>(), special);
  // A null entry differs from a missing one: it gives null, while a class that is not in the table
  // throws.
  EXPECT_EQ(config.GetFactory<ParticlesFactory>(), nullptr) << "an entry holding no factory gives none";

  struct Case {
    std::string name;
    std::function<void()> call;
    std::string message;
  };
  // The expected messages give the class name without the part after the comma under which it is
  // registered, so "Tests.SpecialDevicesFactory, Tests" appears as "Tests.SpecialDevicesFactory".
  const std::vector<Case> cases = {
      {"a base class of registered factories", [&] { config.GetFactory<AbstractFactoryConfig>(); },
       "No factory available with type Implementations.Factories.AbstractFactoryConfig"},
      {"a class not in the table", [&] { config.GetFactory<UnitsFactory>(); },
       "No factory available with type Implementations.Factories.UnitsFactory"},
      {"a kind of a class in the table",
       [&] {
         // A config of its own, holding only the base class, because the one above has an entry
         // for the special factory and would find it.
         FactoriesConfig only;
         only.SetFactory(devices);
         only.GetFactory<SpecialDevicesFactory>();
       },
       "No factory available with type Tests.SpecialDevicesFactory"},
      {"a registry without a table", [] { FactoriesManager().GetFactory<DevicesFactory>(); },
       "No factory available with type Implementations.Factories.DevicesFactory"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(FailureOf(c.call), c.message);
  }
}

TEST(FactoriesRegistry, ReadsItsTableInOrderAndRefusesEntriesThatCannotServe) {
  RegisterProbes();
  // The key is put in quotes but the value is inserted as it stands, so a caller can pass null or
  // a whole JSON object.
  const auto entry = [](const std::string& key, const std::string& value) {
    return R"({"Key": ")" + key + R"(", "Value": )" + value + "}";
  };
  const auto table = [](const std::string& entries) {
    return R"({"$type": "Implementations.Factories.FactoriesConfig, Game", "_factories": {"$values": [)" + entries +
           "]}}";
  };
  const std::string probe = "Tests.ProbeFactory, Tests";
  const std::string units = "Implementations.Factories.UnitsFactory, Game";
  const std::string probeObject = R"({"$type": "Tests.ProbeFactory, Tests"})";

  // Reads the text as a config file would be read. The file name goes to both the parser and the
  // archive, and the failure cases below look for it in the message.
  auto read = [](const std::string& text) {
    auto config = std::make_shared<FactoriesConfig>();
    const Engine::Json json = Engine::ParseJson(text, "Factories.json");
    Engine::JsonArchive archive = Engine::JsonArchive::Reader(json, "Factories.json");
    config->Serialize(archive);
    return config;
  };
  // The key states the class an entry serves and the value holds the factory, so the null entry
  // still takes up its slot and the probe stays at index 1, as in the text.
  const auto good = read(table(entry(units, "null") + ", " + entry(probe, probeObject)));
  ASSERT_EQ(good->Factories().size(), 2u);
  EXPECT_EQ(good->Factories()[0], nullptr);
  EXPECT_EQ(good->Factories()[1], good->GetFactory<ProbeFactory>());

  struct Case {
    std::string name;
    std::string text;
    std::string expectation;
  };
  // The second case is a valid factory under the key of another class. In the third both values
  // are null, so the repeated key alone has to be refused, and the message points at the second
  // entry, index 1.
  const std::vector<Case> cases = {
      {"an unknown class", table(entry("Tests.Nothing, Tests", "null")),
       "expected \"_factories\" entry 0 to name a registered factory class, found \"Tests.Nothing, Tests\""},
      {"a factory of another class", table(entry(units, probeObject)),
       "expected \"_factories\" entry 0 to hold a Implementations.Factories.UnitsFactory, found Tests.ProbeFactory"},
      {"a class given twice", table(entry(probe, "null") + ", " + entry(probe, "null")),
       "$._factories.$values[1]: expected unique keys"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      read(c.text);
      // Reached only when the read succeeds. It records a failure without throwing, so the handler
      // below does not run for it.
      ADD_FAILURE() << "expected the read to fail";
    } catch (const std::exception& failure) {
      const std::string message = failure.what();
      EXPECT_NE(message.find("Factories.json"), std::string::npos) << message;
      EXPECT_NE(message.find(c.expectation), std::string::npos) << message;
    }
  }
}

TEST(FactoriesRegistry, InjectsEveryFactoryOfItsTable) {
  RegisterProbes();
  auto config = std::make_shared<FactoriesConfig>();
  auto first = std::make_shared<ProbeFactory>();
  config->SetFactory(first);
  // The null entry checks that injection passes over a slot without a factory.
  config->SetFactory<ParticlesFactory>(nullptr);
  Dependency dependency;
  Engine::ContainerBuilder builder;
  builder.RegisterInstance(dependency);
  // The config is handed over by parameter name, and AsSelf is what lets the manager be resolved
  // by its own class below.
  builder.RegisterEntryPoint<FactoriesManager>().AsSelf().WithParameter("config", config);
  const auto scope = builder.Build();
  // Checked before anything is resolved, so building the container alone has to inject the
  // factory.
  EXPECT_EQ(first->injectedWith, &dependency);
  EXPECT_EQ(scope->Resolve<FactoriesManager>()->GetFactory<ProbeFactory>(), first);
}

TEST(FactoriesRegistry, TheInstallerLetsSpawnPointsReachTheTablesUnitsFactory) {
  RegisterProbes();
  FactoryTests::FactoryWorld world;
  auto config = std::make_shared<FactoriesConfig>();
  auto units = std::make_shared<UnitsFactory>();
  config->SetFactory(units);
  FactoriesInstaller installer;
  installer.SetConfig(config);
  auto unitsConfig = std::make_shared<Implementations::Units::UnitsConfig>();
  Implementations::Database::DatabaseManager database;
  Implementations::Levels::LevelsManager levels;
  // The levels manager is constructed first because the units manager takes it as an argument.
  // These locals are declared before the scope and so are destroyed after it.
  levels.Construct(std::make_shared<Implementations::Levels::LevelsConfig>(), database);
  Implementations::Units::UnitsManager unitsManager;
  unitsManager.Construct(unitsConfig, levels);

  Engine::ContainerBuilder builder;
  builder.RegisterInstance(world.assetsManager);
  builder.RegisterInstance(unitsManager);
  installer.Install(builder);
  const auto scope = builder.Build();
  // The spawn interface and the manager's lookup have to lead to the same object, the one in the
  // table, and not to a second units factory made by the container.
  EXPECT_EQ(scope->Resolve<Implementations::Units::IUnitsFactory>().get(), units.get());
  EXPECT_EQ(scope->Resolve<FactoriesManager>()->GetFactory<UnitsFactory>(), units);
}
