/*
 * Checks that classes can describe themselves to the TypeRegistry through a type name and a list
 * of bases, stated either by alias or by deriving through Registered. Static assertions cover the
 * compile-time side: a class that merely inherits its parent's name or bases is refused. The tests
 * then register small families in a fresh registry and look at the recorded base, interfaces,
 * abstractness and creation by name. Bases have to be registered before the classes that derive
 * from them, or registration throws.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Registered.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/SceneTypes.h"

namespace {

// A small family that states its names and bases itself, as game classes do.
struct IPriced {
  static constexpr std::string_view kTypeName = "Tests.IPriced, Tests";
  using RegisteredBases = Engine::BasesOf<IPriced>;
  virtual ~IPriced() = default;
};

struct Item {
  static constexpr std::string_view kTypeName = "Tests.Item, Tests";
  using RegisteredBases = Engine::BasesOf<Item>;
  virtual ~Item() = default;
  // Being pure, this makes Item abstract, which the isAbstract check relies on.
  virtual void Use() = 0;
};

struct Sword : Item, IPriced {
  static constexpr std::string_view kTypeName = "Tests.Sword, Tests";
  using RegisteredBases = Engine::BasesOf<Sword, Item, IPriced>;  // stated apart: the alias form
  void Use() override {}
};

// Declares a name but keeps its parent's bases: registering it must not compile.
struct Dagger : Sword {
  static constexpr std::string_view kTypeName = "Tests.Dagger, Tests";
};
// Declares bases but keeps its parent's name.
struct Knife : public Engine::Registered<Knife, Sword> {};
// The list passed here is the one Dagger inherits from Sword, so its name is its own but its bases
// are not.
static_assert(!Engine::Detail::DescribesItself<Dagger>(Engine::Bases<Item, IPriced>{}),
              "a class that inherits its parent's bases is refused");
// Here the base list is right, but kTypeName is found in Sword.
static_assert(!Engine::Detail::DescribesItself<Knife>(Engine::Bases<Sword>{}),
              "a class that inherits its parent's name is refused");
static_assert(Engine::Detail::DescribesItself<Sword>(Engine::Bases<Item, IPriced>{}));

// The same family with its bases stated once, where the class derives from them.
struct Axe : Engine::Registered<Axe, Item, IPriced> {
  static constexpr std::string_view kTypeName = "Tests.Axe, Tests";
  // The default of 3 lets Axe be created without arguments, and differs from the 1 that Hatchet
  // passes so that a test can tell them apart.
  explicit Axe(int weight = 3) : weightGrams(weight) {}
  void Use() override {}
  int weightGrams;
};
struct Hatchet : Engine::Registered<Hatchet, Axe> {
  static constexpr std::string_view kTypeName = "Tests.Hatchet, Tests";
  // Registered names the direct base Registered<Hatchet, Axe>, which hands the 1 on to Axe's
  // constructor.
  Hatchet() : Registered(1) {}
};
static_assert(std::is_same_v<Axe::RegisteredBases::List, Engine::Bases<Item, IPriced>>);
static_assert(std::is_same_v<Hatchet::RegisteredBases::List, Engine::Bases<Axe>>,
              "a derived class's statement hides its parent's");
static_assert(Engine::Detail::DescribesItself<Hatchet>(Engine::Bases<Axe>{}));
// Declares a name but no bases of its own: it keeps its parent's statement and is refused.
struct Cleaver : Hatchet {
  static constexpr std::string_view kTypeName = "Tests.Cleaver, Tests";
};
static_assert(!Engine::Detail::DescribesItself<Cleaver>(Engine::Bases<Axe>{}));

class Lamp : public Engine::Registered<Lamp, Engine::Component> {
 public:
  static constexpr std::string_view kTypeName = "Tests.Lamp, Tests";
};

// Turns the type pointers into names, in order, so that lists can be compared with plain strings.
std::vector<std::string> Names(const std::vector<const Engine::TypeInfo*>& types) {
  std::vector<std::string> names;
  for (const Engine::TypeInfo* type : types) names.push_back(type->name);
  return names;
}

TEST(TypeRegistry, ASelfDescribedClassRegistersUnderItsOwnNameAndBases) {
  Engine::TypeRegistry registry;
  // Lamp derives from Engine::Component, so the scene types go in before it.
  Engine::RegisterSceneTypes(registry);
  Engine::RegisterTypes<IPriced, Item, Sword, Lamp>(registry);

  const Engine::TypeInfo* sword = registry.Find<Sword>();
  ASSERT_NE(sword, nullptr);
  EXPECT_EQ(sword->name, "Tests.Sword, Tests");
  ASSERT_NE(sword->base, nullptr);
  EXPECT_EQ(sword->base->name, "Tests.Item, Tests") << "the first listed base is the base class";
  EXPECT_EQ(Names(sword->interfaces), std::vector<std::string>{"Tests.IPriced, Tests"});
  EXPECT_FALSE(sword->isAbstract);
  EXPECT_TRUE(registry.Find<Item>()->isAbstract);
  EXPECT_TRUE(registry.IsA(typeid(Sword), typeid(IPriced)));
  EXPECT_NE(registry.Create<IPriced>("Tests.Sword, Tests"), nullptr);

  const Engine::ComponentFactory* lamp = Engine::ComponentRegistry::Find(typeid(Lamp));
  ASSERT_NE(lamp, nullptr) << "a component in the list gets its component factory";
  EXPECT_NE(lamp->make, nullptr);
  EXPECT_EQ(registry.Find<Lamp>()->base, registry.Find<Engine::Component>());

  Engine::RegisterTypes<Sword>(registry);  // again: does nothing
  // The result counts Sword itself, which has no registered subclass here; a second record would
  // raise it to 2.
  EXPECT_EQ(registry.TypesDerivedFrom(typeid(Sword)).size(), 1u);
}

TEST(TypeRegistry, AClassThatStatesItsBasesWhereItDerivesRegistersWithThem) {
  Engine::TypeRegistry registry;
  Engine::RegisterTypes<IPriced, Item, Axe, Hatchet>(registry);
  const Engine::TypeInfo* axe = registry.Find<Axe>();
  ASSERT_NE(axe, nullptr);
  EXPECT_EQ(axe->base, registry.Find<Item>());
  EXPECT_EQ(Names(axe->interfaces), std::vector<std::string>{"Tests.IPriced, Tests"});
  EXPECT_EQ(registry.Find<Hatchet>()->base, axe);
  // Hatchet lists only Axe, so IPriced must be reached through the parent's bases.
  EXPECT_TRUE(registry.IsA(typeid(Hatchet), typeid(IPriced)));
  auto made = registry.Create<Item>("Tests.Hatchet, Tests");
  ASSERT_NE(made, nullptr);
  // The cast from Item down to Axe is valid because the object is a Hatchet; the weight is 1, not
  // the default 3.
  EXPECT_EQ(std::static_pointer_cast<Axe>(made)->weightGrams, 1) << "the base's constructor runs through Registered";
  EXPECT_NE(registry.Create<IPriced>("Tests.Axe, Tests"), nullptr);
}

TEST(TypeRegistry, ASelfDescribedClassWhoseBaseIsMissingLeavesNothingBehind) {
  Engine::TypeRegistry registry;
  // Only the interface is registered, so Sword fails on its first base, Item.
  registry.Register<IPriced>();
  EXPECT_THROW(registry.Register<Sword>(), Engine::TypeError) << "Item is not registered";
  // After the throw, neither lookup by type nor lookup by name may find a half-registered Sword.
  EXPECT_EQ(registry.Find<Sword>(), nullptr);
  EXPECT_EQ(registry.Find("Tests.Sword, Tests"), nullptr);
}

}  // namespace
