#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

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
  virtual void Use() = 0;
};

struct Sword : Item, IPriced {
  static constexpr std::string_view kTypeName = "Tests.Sword, Tests";
  using RegisteredBases = Engine::BasesOf<Sword, Item, IPriced>;
  void Use() override {}
};

// Declares a name but keeps its parent's bases: registering it must not compile.
struct Dagger : Sword {
  static constexpr std::string_view kTypeName = "Tests.Dagger, Tests";
};
// Declares bases but keeps its parent's name.
struct Knife : Sword {
  using RegisteredBases = Engine::BasesOf<Knife, Sword>;
};
static_assert(!Engine::Detail::DescribesItself<Dagger>(Engine::Bases<Item, IPriced>{}),
              "a class that inherits its parent's bases is refused");
static_assert(!Engine::Detail::DescribesItself<Knife>(Engine::Bases<Sword>{}),
              "a class that inherits its parent's name is refused");
static_assert(Engine::Detail::DescribesItself<Sword>(Engine::Bases<Item, IPriced>{}));

class Lamp : public Engine::Component {
 public:
  static constexpr std::string_view kTypeName = "Tests.Lamp, Tests";
  using RegisteredBases = Engine::BasesOf<Lamp, Engine::Component>;
};

std::vector<std::string> Names(const std::vector<const Engine::TypeInfo*>& types) {
  std::vector<std::string> names;
  for (const Engine::TypeInfo* type : types) names.push_back(type->name);
  return names;
}

TEST(TypeRegistry, ASelfDescribedClassRegistersUnderItsOwnNameAndBases) {
  Engine::TypeRegistry registry;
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
  EXPECT_EQ(registry.TypesDerivedFrom(typeid(Sword)).size(), 1u);
}

TEST(TypeRegistry, ASelfDescribedClassWhoseBaseIsMissingLeavesNothingBehind) {
  Engine::TypeRegistry registry;
  registry.Register<IPriced>();
  EXPECT_THROW(registry.Register<Sword>(), Engine::TypeError) << "Item is not registered";
  EXPECT_EQ(registry.Find<Sword>(), nullptr);
  EXPECT_EQ(registry.Find("Tests.Sword, Tests"), nullptr);
}

}  // namespace
