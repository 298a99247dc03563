/*
 * Checks the general helpers for random picks, layer masks, price text, sequences, lookups,
 * removal, vectors and timing. Random helpers are pinned down in two ways: a scripted generator
 * dictates the draws and records the bounds requested, or the global source is reseeded so that
 * the test can repeat the same draws itself. Random source, shared generator and locale are
 * process-wide state, so a test sets the seed itself where exact draws matter and puts the locale
 * back when done.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <list>
#include <locale>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Core/Random.h"
#include "Extensions/Basics/ExtensionMethods.h"
#include "Extensions/Basics/LayerMaskExtension.h"
#include "Extensions/Basics/StopWatch.h"
#include "Extensions/Basics/Vector3ExtensionMethods.h"
#include "Fundamentals/Basics/AttributableContainer.h"
#include "Fundamentals/Specifics/Attributes/NameAttribute.h"
#include "Fundamentals/Specifics/Tags/AttributeModelTags.h"

using namespace Implementations::Extensions;

namespace {

// Hands out scripted draws and records the bounds it was asked for.
struct ScriptedGenerator {
  // With no script the generator cannot serve a single draw, which suits the cases where a helper
  // must not draw at all.
  explicit ScriptedGenerator(std::vector<int> scripted = {}) : draws(std::move(scripted)) {}

  std::vector<int> draws;
  std::vector<int> bounds;
  std::vector<std::pair<int, int>> ranges;
  std::size_t next = 0;

  // The bound is recorded before the draw. Reading past the script makes at() throw, so a helper
  // that draws more often than planned fails its test. The scripted value is not checked against
  // n, so scripts must stay within range themselves.
  int Next(int n) {
    bounds.push_back(n);
    return draws.at(next++);
  }
  // Uses the same script and position as Next, but records both ends of the range.
  int Range(int min, int max) {
    ranges.emplace_back(min, max);
    return draws.at(next++);
  }
};

// A locale whose numbers use a decimal comma and grouping, as many players' phones do.
struct CommaPunct : std::numpunct<char> {
  char do_decimal_point() const override { return ','; }
  char do_thousands_sep() const override { return '.'; }
  // The string holds a group size as a character code, here 3, so 12345 would print as 12.345
  // under this locale.
  std::string do_grouping() const override { return "\3"; }
};

}  // namespace

// The weights 1 and 3 add up to 4, so draws run from 0 to 3. Draw 0 falls in the share of key 7,
// and draws 1, 2 and 3 fall in the share of key 9.
TEST(ExtensionMethods, WeightedKeyWalksTheEntriesInTheirOrder) {
  const std::vector<std::pair<int, int>> weights{{7, 1}, {9, 3}};
  struct Case {
    int draw;
    int key;
  };
  for (const Case c : {Case{0, 7}, Case{1, 9}, Case{2, 9}, Case{3, 9}}) {
    ScriptedGenerator generator({c.draw});
    EXPECT_EQ(ExtensionMethods::GetRandomDictionaryKey(weights, generator), c.key) << "draw " << c.draw;
    // Exactly one draw is made, with the total weight as its exclusive upper bound.
    EXPECT_EQ(generator.ranges, (std::vector<std::pair<int, int>>{{0, 4}}));
  }

  // Nothing to pick: no draw is made (the global source's range would give 0 anyway).
  for (const auto& none : {std::vector<std::pair<int, int>>{}, std::vector<std::pair<int, int>>{{1, 0}, {2, 0}}}) {
    // Both an empty list and one whose weights add up to 0 give -1, with or without a generator
    // passed in.
    ScriptedGenerator generator;
    EXPECT_EQ(ExtensionMethods::GetRandomDictionaryKey(none, generator), -1);
    EXPECT_TRUE(generator.ranges.empty());
    EXPECT_EQ(ExtensionMethods::GetRandomDictionaryKey(none), -1);
  }

  // The global source stays in range for the form without a generator.
  Engine::Random::InitState(3);
  for (int i = 0; i < 200; ++i) {
    const int key = ExtensionMethods::GetRandomDictionaryKey(weights);
    ASSERT_TRUE(key == 7 || key == 9);
  }
}

// For i from the last index down to 1, the helper draws an index from 0 to i and swaps the two
// elements. The bound passed is i + 1, which lets an element stay where it is. A list of n
// elements therefore takes n - 1 draws with bounds n down to 2, and a list of none or one takes no
// draw.
TEST(ExtensionMethods, ShuffleWalksDownSwappingWithTheDrawnIndex) {
  struct Case {
    std::vector<int> input;
    std::vector<int> draws;
    std::vector<int> bounds;
    std::vector<int> output;
  };
  const Case cases[] = {
      {{}, {}, {}, {}},
      {{5}, {}, {}, {5}},
      // i = 3: swap 3 and 0 -> 3 1 2 0; i = 2: swap 2 and 2; i = 1: swap 1 and 0 -> 1 3 2 0.
      {{0, 1, 2, 3}, {0, 2, 0}, {4, 3, 2}, {1, 3, 2, 0}},
      // Drawing i itself every time keeps the order.
      {{4, 5, 6}, {2, 1}, {3, 2}, {4, 5, 6}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "size " << c.input.size());
    std::vector<int> list = c.input;
    ScriptedGenerator generator(c.draws);
    ExtensionMethods::Shuffle(list, generator);
    EXPECT_EQ(list, c.output);
    // Checking the bounds as well as the output catches a shuffle that gives the right order from
    // wrongly sized draws, which would be biased with a real generator.
    EXPECT_EQ(generator.bounds, c.bounds);
  }

  // Any element type, with the shared generator: a permutation of the input.
  std::vector<std::string> words{"a", "b", "c", "d", "e"};
  ExtensionMethods::Shuffle(words);
  // Sorting removes the order, so the check holds whatever state the shared generator is in.
  std::sort(words.begin(), words.end());
  EXPECT_EQ(words, (std::vector<std::string>{"a", "b", "c", "d", "e"}));
}

TEST(ExtensionMethods, SharedGeneratorRepeatsForAGivenSeed) {
  // Replacing the shared generator restarts its sequence, so the result depends only on the seed
  // and not on earlier shuffles.
  auto shuffled = [](std::uint32_t seed) {
    ExtensionMethods::SharedGenerator() = Engine::RandomGenerator(seed);
    return ExtensionMethods::GenerateShuffledNumsArray(20);
  };
  const std::vector<int> first = shuffled(11);
  EXPECT_EQ(shuffled(11), first);
  EXPECT_NE(shuffled(12), first);

  // Once sorted, the shuffled numbers must be 0 to 19 again: none lost and none repeated.
  std::vector<int> sorted = first;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, ExtensionMethods::GenerateNumsArray(20));
  EXPECT_EQ(ExtensionMethods::GenerateNumsArray(4), (std::vector<int>{0, 1, 2, 3}));
  EXPECT_TRUE(ExtensionMethods::GenerateNumsArray(0).empty());
}

// Both containment helpers must agree for every case. Layer numbers wrap modulo 32, and the wrap
// has to be explicit because shifting a 32-bit value by 32 or more, or by a negative count, is
// undefined in C++.
TEST(ExtensionMethods, LayerBits) {
  struct Case {
    std::uint32_t mask;
    int layer;
    bool contains;
  };
  const Case cases[] = {
      {0b101000, 3, true},  {0b101000, 4, false},  {0b101000, 5, true},     {0b101000, 35, true},     // 35 mod 32 = 3
      {0b101000, 37, true}, {0b101000, 36, false}, {0x80000000u, 31, true}, {0x80000000u, -1, true},  // -1 mod 32 = 31
      {0, 0, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ExtensionMethods::ContainsLayer(c.mask, c.layer), c.contains) << c.mask << " layer " << c.layer;
    EXPECT_EQ(LayerMaskExtension::Contains(c.mask, c.layer), c.contains) << c.mask << " layer " << c.layer;
  }

  // Bits 3 and 5 are set and the lowest one wins. A mask with no bits gives -1, which differs from
  // layer 0.
  EXPECT_EQ(ExtensionMethods::GetLayer(0b101000), 3);
  EXPECT_EQ(ExtensionMethods::GetLayer(1), 0);
  EXPECT_EQ(ExtensionMethods::GetLayer(0x80000000u), 31);
  EXPECT_EQ(ExtensionMethods::GetLayer(0), -1);
}

// The tie cases are binary fractions that a float holds exactly, so they really lie halfway
// between two cents. For -1.375 that is 137.5 cents, which goes to the even 138.
TEST(ExtensionMethods, PriceTextRoundsCentsHalfToEvenWithAPointInAnyLocale) {
  struct Case {
    float value;
    const char* text;
  };
  const Case cases[] = {
      {4.99f, "4.99"},        {2.5f, "2.50"},     {0.125f, "0.12"},  // 12.5 cents go to the even 12
      {0.375f, "0.38"},                                              // 37.5 go to the even 38
      {-0.5f, "-0.50"},       {-0.125f, "-0.12"}, {-1.375f, "-1.38"},
      {0.0f, "0.00"},         {-0.001f, "0.00"},  // rounds to no cents: no minus sign on zero
      {12345.5f, "12345.50"},                     // no digit grouping
  };
  // The new locale takes ownership of the facet and deletes it when no longer used. The loop uses
  // EXPECT rather than ASSERT, so a failed comparison cannot return before the previous locale is
  // restored.
  const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaPunct));
  for (const Case& c : cases) EXPECT_EQ(ExtensionMethods::FormatToPriceString(c.value), c.text) << c.value;
  std::locale::global(previous);
}

TEST(ExtensionMethods, LazySequenceHelpers) {
  const std::vector<int> seven{10, 11, 12, 13, 14, 15, 16};
  struct Case {
    int step;
    std::vector<int> expected;
  };
  for (const Case& c : {Case{3, {10, 13, 16}}, Case{1, seven}, Case{7, {10}}, Case{10, {10}}}) {
    std::vector<int> taken;
    // The helper yields indexes 0, step, 2 * step and so on. Step 3 over seven elements gives
    // indexes 0, 3 and 6, and a step at or beyond the size leaves only the first element.
    for (int value : ExtensionMethods::Every(seven, c.step)) taken.push_back(value);
    EXPECT_EQ(taken, c.expected) << "step " << c.step;
  }

  // Lazy: only the elements reached are read.
  std::vector<int> reads;
  // The transform runs each time an element is read, so reads logs what the helper touches.
  // Skipped elements 11 and 12 must not appear, nor anything after the break, and reading an
  // element twice would show as a duplicate.
  auto counted = seven | std::views::transform([&](int v) {
                   reads.push_back(v);
                   return v;
                 });
  for (int value : ExtensionMethods::Every(counted, 3)) {
    if (value == 13) break;
  }
  EXPECT_EQ(reads, (std::vector<int>{10, 13}));

  // A list has no random access, so the helper has to manage with plain forward iteration. Both
  // occurrences of "a" are dropped and the rest keep their order.
  const std::list<std::string> names{"a", "b", "a", "c"};
  std::vector<std::string> kept;
  for (const std::string& name : ExtensionMethods::Except(names, std::string("a"))) kept.push_back(name);
  EXPECT_EQ(kept, (std::vector<std::string>{"b", "c"}));
}

// The body exists only in builds without NDEBUG; elsewhere the test is empty and passes. The
// statement runs in a child process, and its error output must match the given text.
TEST(ExtensionMethodsDeathTest, EveryRefusesAStepBelowOne) {
#ifndef NDEBUG
  const std::vector<int> values{1, 2, 3};
  EXPECT_DEATH(
      {
        for (int v : ExtensionMethods::Every(values, 0)) (void)v;
      },
      "step of at least 1");
#endif
}

TEST(ExtensionMethods, FirstOfTypeMatchesTheExactClassOnly) {
  // The virtual destructor makes the type polymorphic, which run-time type information needs to
  // tell a Derived behind a Base pointer from a plain Base.
  struct Base {
    virtual ~Base() = default;
    int id = 0;
  };
  struct Derived : Base {};
  auto derived = std::make_shared<Derived>();
  derived->id = 1;
  auto base = std::make_shared<Base>();
  base->id = 2;
  // The derived object stands before the base one, so a match by dynamic_cast would return id 1
  // for Base. The null at the front must be skipped.
  const std::vector<std::shared_ptr<Base>> items{nullptr, derived, base};

  const std::shared_ptr<Base> firstBase = ExtensionMethods::FirstOfType<Base>(items);
  ASSERT_TRUE(firstBase);
  EXPECT_EQ(firstBase->id, 2);
  EXPECT_EQ(ExtensionMethods::FirstOfType<Derived>(items), derived);

  // Raw pointers work too and come back as raw pointers. The only element is a Derived, so a
  // search for Base finds nothing.
  const std::vector<Base*> raw{derived.get()};
  EXPECT_EQ(ExtensionMethods::FirstOfType<Derived>(raw), derived.get());
  EXPECT_EQ(ExtensionMethods::FirstOfType<Base>(raw), nullptr);
}

TEST(ExtensionMethods, FirstOrDefaultByIdMatchesTheStaticId) {
  using namespace Implementations::Fundamentals;
  // The tag argument only carries a type: decltype picks the tag under which the id is stored, and
  // the value itself is unused.
  auto withId = [](const char* id, auto tag) {
    auto container = std::make_shared<AttributableContainer>();
    container->AddAttribute<decltype(tag), IdAttribute>(nullptr, std::make_shared<IdAttribute>(id));
    return container;
  };
  auto noId = std::make_shared<AttributableContainer>();
  noId->AddAttribute<StaticsTag, NameAttribute>();
  const auto dynamicId = withId("Level Case", DynamicsTag{});  // an id under another tag does not count
  const auto common = withId("Common Case", StaticsTag{});
  const auto level = withId("Level Case", StaticsTag{});
  const auto levelAgain = withId("Level Case", StaticsTag{});
  // Entries that must be passed over come first: a null, one without an id, and one whose equal id
  // sits under the wrong tag. Comparing shared pointers checks identity, so the expected level
  // cannot be confused with levelAgain.
  const std::vector<std::shared_ptr<AttributableContainer>> cases{nullptr, noId, dynamicId, common, level, levelAgain};

  EXPECT_EQ(ExtensionMethods::FirstOrDefaultById(cases, "Level Case"), level);
  EXPECT_EQ(ExtensionMethods::FirstOrDefaultById(cases, "Common Case"), common);
  EXPECT_EQ(ExtensionMethods::FirstOrDefaultById(cases, "level case"), nullptr) << "ordinal comparison";
  EXPECT_EQ(ExtensionMethods::FirstOrDefaultById(cases, ""), nullptr);
}

TEST(ExtensionMethods, SnatchHelpersTakeTheElementOut) {
  std::vector<std::string> list{"x", "y", "z"};
  EXPECT_EQ(ExtensionMethods::SnatchFirst(list), "x");
  EXPECT_EQ(list, (std::vector<std::string>{"y", "z"}));

  std::set<int> set{4, 2, 9};
  // A set iterates in sorted order, so its first element is the smallest, 2, and not the 4 that
  // was listed first.
  EXPECT_EQ(ExtensionMethods::SnatchFirst(set), 2);
  EXPECT_EQ(set, (std::set<int>{4, 9}));

  std::vector<int> empty;
  // An empty list gives a value-initialised element, 0 for int, and stays empty.
  EXPECT_EQ(ExtensionMethods::SnatchRandom(empty), 0);
  EXPECT_TRUE(empty.empty());

  std::vector<int> numbers{1, 2, 3, 4, 5};
  Engine::Random::InitState(5);
  const int taken = ExtensionMethods::SnatchRandom(numbers);
  // The same seed repeats the helper's draw. Each number is its index plus 1, so the value taken
  // reveals the index. The upper bound 5 is exclusive for integers.
  Engine::Random::InitState(5);
  EXPECT_EQ(taken, 1 + Engine::Random::Range(0, 5)) << "the index comes from the global source";
  EXPECT_EQ(numbers.size(), 4u);
  EXPECT_EQ(std::count(numbers.begin(), numbers.end(), taken), 0);
}

TEST(ExtensionMethods, TextAndPointHelpers) {
  // Each run of whitespace becomes one replacement, whatever its length or mix of characters, at
  // both ends of the text as well.
  EXPECT_EQ(ExtensionMethods::ReplaceSpace("  a \t b\n\nc ", "_"), "_a_b_c_");
  EXPECT_EQ(ExtensionMethods::ReplaceSpace("none", "_"), "none");

  Engine::Random::InitState(9);
  for (int i = 0; i < 200; ++i) {
    // The far-off centre shows that it is not added: the result is an offset within the extents.
    // An extent of 0 gives exactly 0 on that axis.
    const glm::vec3 p = ExtensionMethods::GetRandomPointInBounds({.center = {100, 100, 100}, .extents = {1, 2, 0}});
    ASSERT_LE(std::abs(p.x), 1.0f);
    ASSERT_LE(std::abs(p.y), 2.0f);
    ASSERT_EQ(p.z, 0.0f);
  }
  Engine::Random::InitState(9);
  const glm::vec3 point = ExtensionMethods::GetRandomPointInBounds({.extents = {1, 2, 3}});
  Engine::Random::InitState(9);
  // The draws go into separate variables because C++ leaves the order in which function arguments
  // are evaluated open; drawing inside the vec3 call could swap the components.
  const float x = Engine::Random::Range(-1.0f, 1.0f);
  const float y = Engine::Random::Range(-2.0f, 2.0f);
  const float z = Engine::Random::Range(-3.0f, 3.0f);
  EXPECT_EQ(point, glm::vec3(x, y, z)) << "x, y and z are drawn in that order";
}

TEST(Vector3ExtensionMethods, ComponentHelpers) {
  glm::vec3 v{1, 2, 3};
  // The With helpers change the vector in place, while the Exclude helpers return a copy with one
  // component zeroed, so v stays (7, 8, 9) for the checks below.
  Vector3ExtensionMethods::WithX(v, 7);
  Vector3ExtensionMethods::WithY(v, 8);
  Vector3ExtensionMethods::WithZ(v, 9);
  EXPECT_EQ(v, glm::vec3(7, 8, 9));
  EXPECT_EQ(Vector3ExtensionMethods::ExcludeX(v), glm::vec3(0, 8, 9));
  EXPECT_EQ(Vector3ExtensionMethods::ExcludeY(v), glm::vec3(7, 0, 9));
  EXPECT_EQ(Vector3ExtensionMethods::ExcludeZ(v), glm::vec3(7, 8, 0));
  // The middle of the viewport, 0.5, is subtracted from x and y, and the depth is dropped: 0.75
  // gives 0.25 and 0.25 gives -0.25.
  EXPECT_EQ(Vector3ExtensionMethods::ViewportCenter({0.75f, 0.25f, 4}), glm::vec3(0.25f, -0.25f, 0));
}

TEST(StopWatch, AccumulatesOnlyWhileActive) {
  StopWatch watch(0.0f, true);
  watch.Tick(1.0f);
  watch.Tick(0.5f);
  watch.Pause();
  watch.Tick(2.0f);
  EXPECT_EQ(watch.Time, 1.5f);
  // The time is 1.0 + 0.5, as the tick during the pause is dropped. Check already succeeds when
  // the time equals the limit.
  EXPECT_TRUE(watch.Check(1.5f));
  EXPECT_FALSE(watch.Check(1.6f));

  watch.Resume();
  watch.Tick(0.25f);
  EXPECT_EQ(watch.Time, 1.75f);
  watch.Reset();
  EXPECT_EQ(watch.Time, 0.0f);
  EXPECT_TRUE(watch.IsActive) << "a reset keeps the activity";

  // The watch starts at 3 but resets to 0, not to its starting time.
  StopWatch paused(3.0f, false);
  paused.Tick(1.0f);
  paused.Reset();
  EXPECT_EQ(paused.Time, 0.0f);
  EXPECT_FALSE(paused.IsActive);
}

TEST(StopWatch, IntervalCadenceOfATypicalUser) {
  // Check, reset and work, then tick: with 0.25 s frames and a 1 s interval the work runs on
  // frames 4, 8 and 12 (the watch starts at 0).
  StopWatch watch(0.0f, true);
  std::vector<int> workFrames;
  for (int frame = 0; frame < 13; ++frame) {
    if (watch.Check(1.0f)) {
      watch.Reset();
      workFrames.push_back(frame);
    }
    // Ticking after the reset counts the work frame itself: the watch holds 0.25 s when frame 5
    // checks it and 1.0 s at frame 8. Without that the work would come every five frames instead
    // of four.
    watch.Tick(0.25f);
  }
  EXPECT_EQ(workFrames, (std::vector<int>{4, 8, 12}));
}
