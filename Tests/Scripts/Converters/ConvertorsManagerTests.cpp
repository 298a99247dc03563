/*
 * Checks how ConvertorsManager picks a convertor for a source object and a target type. The
 * fixture registers a small class hierarchy and hands the manager four convertors that overlap on
 * purpose; each stamps its name on its result, so a test can read off which one answered. Further
 * tests cover typed results, the log line for a miss, caching per pair of types, and construction
 * through the container. The manager gets its list through Construct or its constructor, and
 * constructing it again replaces both list and cache.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Converters/Basics/Convertor.h"
#include "Converters/Basics/ConvertorsManager.h"
#include "Converters/Installers/ConvertersTypes.h"
#include "Engine/Core/Log.h"
#include "Engine/EngineTypes.h"
#include "Engine/Injection/ContainerBuilder.h"
#include "Engine/Injection/Resolver.h"
#include "Fundamentals/Installers/FundamentalsTypes.h"

using namespace Implementations::Converters;

namespace {

using Implementations::Fundamentals::IData;

// Sources: a reward, a special reward that is also priced, and a priced thing that is only that.
struct IPriced {
  virtual ~IPriced() = default;
};
struct Reward : IData {};
// Fits the convertors for itself, for Reward, for IPriced and for IData at once, which makes it
// the source that shows their precedence.
struct SpecialReward : Reward, IPriced {};
struct PricedThing : IData, IPriced {};
// Left out of RegisterTestTypes on purpose, so that a lookup also meets a type the registry does
// not know.
struct Unregistered : IData {};

// Targets: an item view, a rarer kind of it, and another data kind.
struct ItemView : IData {
  explicit ItemView(std::string by = {}) : convertedBy(std::move(by)) {}
  std::string convertedBy;
};
struct RareItemView : ItemView {};
struct OtherData : IData {};

// Answers with an item view naming itself, and counts how often its types were asked for.
template <class TSource, class TTarget>
class NamedConvertor : public Convertor<TSource, TTarget> {
 public:
  explicit NamedConvertor(std::string name) : _name(std::move(name)) {}
  // Produces a plain ItemView whatever TTarget says. The typed Convert test depends on this to get
  // a result that is not of the requested type.
  std::shared_ptr<IData> Convert(const std::shared_ptr<IData>&) override {
    ++conversions;
    return std::make_shared<ItemView>(_name);
  }
  int conversions = 0;

 private:
  std::string _name;
};

// Tells the registry the bases of each test type, including the interface IPriced, which has no
// link to IData. SetUp runs this before each test on the one shared registry, so registering the
// same type again has to be harmless.
void RegisterTestTypes() {
  using Engine::Bases;
  Engine::TypeRegistry& r = Engine::TypeRegistry::Instance();
  Engine::RegisterEngineTypes(r);
  Implementations::Fundamentals::RegisterFundamentalsTypes(r);
  RegisterConvertersTypes(r);
  r.Register<IPriced>("Tests.Converters.IPriced, Tests");
  r.Register<Reward>("Tests.Converters.Reward, Tests", Bases<IData>{});
  r.Register<SpecialReward>("Tests.Converters.SpecialReward, Tests", Bases<Reward, IPriced>{});
  r.Register<PricedThing>("Tests.Converters.PricedThing, Tests", Bases<IData, IPriced>{});
  r.Register<ItemView>("Tests.Converters.ItemView, Tests", Bases<IData>{});
  r.Register<RareItemView>("Tests.Converters.RareItemView, Tests", Bases<ItemView>{});
  r.Register<OtherData>("Tests.Converters.OtherData, Tests", Bases<IData>{});
}

class ConvertorsManagerTest : public testing::Test {
 protected:
  void SetUp() override {
    RegisterTestTypes();
    // List order is part of the test data: where no exact pair exists, the earliest match wins.
    // The exact convertor stands last so that it cannot win by position.
    manager.Construct({fromBase, fromInterface, generic, exact});
  }

  // Gives "none" both when nothing was converted and when the result is not an ItemView.
  std::string ConvertedBy(const std::shared_ptr<IData>& source, std::type_index target) {
    auto result = std::dynamic_pointer_cast<ItemView>(manager.Convert(source, target));
    return result ? result->convertedBy : "none";
  }

  // Listed so that the exact convertor comes last and the general ones first.
  std::shared_ptr<NamedConvertor<Reward, ItemView>> fromBase =
      std::make_shared<NamedConvertor<Reward, ItemView>>("base");
  std::shared_ptr<NamedConvertor<IPriced, ItemView>> fromInterface =
      std::make_shared<NamedConvertor<IPriced, ItemView>>("interface");
  std::shared_ptr<NamedConvertor<IData, IData>> generic = std::make_shared<NamedConvertor<IData, IData>>("generic");
  std::shared_ptr<NamedConvertor<SpecialReward, ItemView>> exact =
      std::make_shared<NamedConvertor<SpecialReward, ItemView>>("exact");
  ConvertorsManager manager;
};

}  // namespace

TEST_F(ConvertorsManagerTest, ExactTypesComeBeforeBasesAndInterfacesThenListOrderDecides) {
  struct Case {
    const char* what;
    std::shared_ptr<IData> source;
    std::type_index target;
    const char* convertedBy;
  };
  // For a RareItemView no pair is exact, so list order decides and "base" beats "exact", although
  // the latter names the source class precisely. A PricedThing is not a Reward, so "interface" is
  // its first match, ahead of "generic". OtherData is not an ItemView, which leaves just the IData
  // convertor.
  const Case cases[] = {
      {"exact pair, although listed last", std::make_shared<SpecialReward>(), typeid(ItemView), "exact"},
      {"source class itself", std::make_shared<Reward>(), typeid(ItemView), "base"},
      {"source through its interface only", std::make_shared<PricedThing>(), typeid(ItemView), "interface"},
      {"target a subclass of the convertor's target", std::make_shared<SpecialReward>(), typeid(RareItemView), "base"},
      {"anything to another data kind", std::make_shared<Reward>(), typeid(OtherData), "generic"},
  };
  for (const Case& c : cases) EXPECT_EQ(ConvertedBy(c.source, c.target), c.convertedBy) << c.what;
}

TEST_F(ConvertorsManagerTest, TypedConvertGivesAbsentWhenTheResultIsNotOfTheType) {
  const auto source = std::make_shared<SpecialReward>();
  const std::shared_ptr<ItemView> view = manager.Convert<ItemView>(source);
  ASSERT_TRUE(view);
  EXPECT_EQ(view->convertedBy, "exact");
  // The base convertor answers for the rare view, but with a plain item view.
  EXPECT_EQ(manager.Convert<RareItemView>(source), nullptr);
  // The first call went to the exact convertor, so this one run belongs to the rare view. It shows
  // that a convertor was found and did run, and that its result was dropped for having the wrong
  // type.
  EXPECT_EQ(fromBase->conversions, 1);
}

TEST_F(ConvertorsManagerTest, AMissingConvertorLogsItsLineEachTimeAndReturnsAbsent) {
  // Holds nothing but the convertor from Reward to ItemView, which fits none of the sources below.
  ConvertorsManager onlyItems({fromBase});
  Engine::LogCapture log;
  EXPECT_EQ(onlyItems.Convert(std::make_shared<PricedThing>(), typeid(OtherData)), nullptr);
  EXPECT_EQ(onlyItems.Convert<OtherData>(std::make_shared<PricedThing>()), nullptr);
  EXPECT_EQ(onlyItems.Convert(std::make_shared<Unregistered>(), typeid(ItemView)), nullptr);
  // An ASSERT, because the checks below index three lines and must not run on a shorter list.
  ASSERT_EQ(log.Lines().size(), 3u) << "misses are not cached";
  EXPECT_EQ(log.Lines()[0].level, Engine::LogLevel::Error);
  EXPECT_EQ(log.Lines()[0].text, "Covertor of source PricedThing to target OtherData does not exist!");
  EXPECT_EQ(log.Lines()[1].text, "Covertor of source PricedThing to target OtherData does not exist!");
  // The line uses the bare class name, even for a type that was never registered.
  EXPECT_EQ(log.Lines()[2].text, "Covertor of source Unregistered to target ItemView does not exist!");
}

TEST_F(ConvertorsManagerTest, AFoundConvertorIsCachedPerPair) {
  // A counting convertor shows whether the list is searched again.
  class CountingConvertor : public IConvertor {
   public:
    std::type_index SourceType() const override {
      // Counts from a const method, which is why the counter is mutable.
      ++typeQueries;
      return typeid(Reward);
    }
    std::type_index TargetType() const override { return typeid(ItemView); }
    std::shared_ptr<IData> Convert(const std::shared_ptr<IData>&) override { return std::make_shared<ItemView>(); }
    mutable int typeQueries = 0;
  };
  auto counting = std::make_shared<CountingConvertor>();
  ConvertorsManager cached({counting});

  ASSERT_TRUE(cached.Convert<ItemView>(std::make_shared<Reward>()));
  // Taken as a baseline because one search may ask for the type more than once. The test needs
  // just that the number stops growing for the same pair.
  const int afterFirst = counting->typeQueries;
  EXPECT_GT(afterFirst, 0);
  ASSERT_TRUE(cached.Convert<ItemView>(std::make_shared<Reward>()));
  ASSERT_TRUE(cached.Convert<ItemView>(std::make_shared<Reward>()));
  EXPECT_EQ(counting->typeQueries, afterFirst) << "the pair is served from the cache";

  // Another pair is looked up on its own; a new convertor list starts with an empty cache.
  ASSERT_TRUE(cached.Convert<ItemView>(std::make_shared<SpecialReward>()));
  EXPECT_GT(counting->typeQueries, afterFirst);
  // With a stale cache the old convertor would still answer for Reward. Null together with one
  // logged error proves that the lookup started afresh.
  cached.Construct({});
  Engine::LogCapture log;
  EXPECT_EQ(cached.Convert<ItemView>(std::make_shared<Reward>()), nullptr);
  EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1u);
}

TEST_F(ConvertorsManagerTest, TheContainerHandsOverEveryRegisteredConvertorInOrder) {
  Engine::ContainerBuilder builder;
  builder.RegisterInstance(std::shared_ptr<IConvertor>(fromBase)).As<IConvertor>();
  builder.RegisterInstance(std::shared_ptr<IConvertor>(exact)).As<IConvertor>();
  builder.Register<ConvertorsManager>();
  const std::unique_ptr<Engine::Resolver> scope = builder.Build();
  const std::shared_ptr<ConvertorsManager> built = scope->Resolve<ConvertorsManager>();
  // This answer needs the second registration and the next one needs the first, so together they
  // show that the manager received both convertors and not just one.
  EXPECT_EQ(built->Convert<ItemView>(std::make_shared<SpecialReward>())->convertedBy, "exact");
  EXPECT_EQ(built->Convert<ItemView>(std::make_shared<Reward>())->convertedBy, "base");
}
