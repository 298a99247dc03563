/*
 * Checks that a SlotPool's handles resolve only while their own entry lives, even after the slot
 * has passed to another entry. A handle pairs a slot index with a generation: reuse keeps the
 * index and changes the generation, which is how stale handles are told apart. The lifetime rules
 * run as a table of scripted create and destroy steps, played against a fresh pool per case; the
 * other tests cover foreign handles, comparison and hashing, walking by slot, release of resources
 * and leak reports.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <type_traits>
#include <unordered_set>
#include <vector>

#include "Engine/Core/Log.h"
#include "Engine/Core/SlotPool.h"

namespace {

using Engine::Handle;
using Engine::LogCapture;
using Engine::LogLevel;
using Engine::SlotPool;

struct ThingTag;
struct OtherTag;
using ThingHandle = Handle<ThingTag>;
using Pool = SlotPool<ThingTag, int>;

static_assert(!std::is_convertible_v<Handle<ThingTag>, Handle<OtherTag>>, "handles of two pools must not mix");
static_assert(std::is_trivially_copyable_v<ThingHandle> && sizeof(ThingHandle) == 8, "a handle is a small value");

// A scripted run: each Create makes handle n (its value is n); Destroy names a handle and the result it expects.
enum class Op { Create, Destroy };
struct Step {
  Op op;
  // Counts earlier Create steps from 0, not slots. A Create step leaves it at -1; a Destroy step
  // must name a handle already made, since it indexes the vector directly.
  int handle = -1;
  bool destroys = true;
};
constexpr Step C{Op::Create};
constexpr Step D(int handle, bool destroys = true) { return {Op::Destroy, handle, destroys}; }

struct Case {
  const char* name;
  std::vector<Step> steps;
  std::vector<int> live;                    // handles that resolve to their own value
  std::vector<int> dead;                    // handles that resolve to nothing
  std::vector<std::pair<int, int>> reuses;  // second took the first's slot under another generation
};

TEST(SlotPool, LifetimeOfEntriesAndTheirHandles) {
  // In the case for the most recently freed slot, handles 0, 1 and 2 are made, then 0 and 2
  // destroyed. Slot reuse is last in, first out, so handle 3 gets the slot of 2 and handle 4 the
  // slot of 0, hence the pairs {2, 3} and {0, 4}.
  const std::vector<Case> cases = {
      {"a made entry resolves to its value", {C, C}, {0, 1}, {}, {}},
      {"a destroyed entry stops resolving at once", {C, C, D(0)}, {1}, {0}, {}},
      {"a freed slot is reused under a new generation; the old handle stays invalid", {C, D(0), C}, {1}, {0}, {{0, 1}}},
      {"destroying an already freed handle changes nothing, not even the slot's new occupant",
       {C, D(0), C, D(0, false)},
       {1},
       {0},
       {{0, 1}}},
      {"a handle destroyed twice frees its slot once", {C, D(0), D(0, false), C, C}, {1, 2}, {0}, {{0, 1}}},
      {"the most recently freed slot is reused first",
       {C, C, C, D(0), D(2), C, C},
       {1, 3, 4},
       {0, 2},
       {{2, 3}, {0, 4}}},
      {"a slot reused many times still tells every old handle apart",
       {C, D(0), C, D(1), C, D(2), C},
       {3},
       {0, 1, 2},
       {{0, 1}, {1, 2}, {2, 3}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Pool pool("thing");
    std::vector<ThingHandle> handles;
    for (const Step& step : c.steps) {
      if (step.op == Op::Create) {
        // The size is read before the push, so the stored value equals the handle's position in
        // the vector and can later be compared with n.
        handles.push_back(pool.Create(static_cast<int>(handles.size())));
        EXPECT_TRUE(handles.back());
      } else {
        EXPECT_EQ(pool.Destroy(handles[static_cast<std::size_t>(step.handle)]), step.destroys)
            << "destroying handle " << step.handle;
      }
    }
    std::set<std::uint32_t> liveSlots;
    for (int n : c.live) {
      const ThingHandle h = handles[static_cast<std::size_t>(n)];
      ASSERT_NE(pool.Get(h), nullptr) << "handle " << n;
      EXPECT_EQ(*pool.Get(h), n) << "handle " << n;
      EXPECT_TRUE(pool.IsValid(h));
      liveSlots.insert(h.Index());
    }
    // Handles that shared a slot would collapse into one set element and leave the set smaller
    // than the list.
    EXPECT_EQ(liveSlots.size(), c.live.size()) << "two live entries share a slot";
    for (int n : c.dead) {
      EXPECT_EQ(pool.Get(handles[static_cast<std::size_t>(n)]), nullptr) << "handle " << n;
      EXPECT_FALSE(pool.IsValid(handles[static_cast<std::size_t>(n)]));
    }
    for (auto [before, after] : c.reuses) {
      const ThingHandle a = handles[static_cast<std::size_t>(before)], b = handles[static_cast<std::size_t>(after)];
      EXPECT_EQ(a.Index(), b.Index()) << before << " and " << after;
      EXPECT_NE(a.Generation(), b.Generation()) << before << " and " << after;
      EXPECT_NE(a, b);
    }
    EXPECT_EQ(pool.Count(), c.live.size());
  }
}

TEST(SlotPool, EmptyAndForeignHandlesResolveToNothing) {
  Pool pool("thing");
  // One real entry supplies a valid index and generation, so the handles below can be wrong in
  // just one part at a time.
  const ThingHandle live = pool.Create(7);
  const std::vector<std::pair<const char*, ThingHandle>> cases = {
      {"the zero handle", ThingHandle{}},
      {"slot 0 under any generation", ThingHandle{0, live.Generation()}},
      {"the live slot under generation 0", ThingHandle{live.Index(), 0}},
      {"a slot the pool never handed out", ThingHandle{live.Index() + 5, live.Generation()}},
  };
  for (const auto& [name, h] : cases) {
    SCOPED_TRACE(name);
    EXPECT_EQ(pool.Get(h), nullptr);
    EXPECT_FALSE(pool.Destroy(h));
  }
  EXPECT_FALSE(ThingHandle{}) << "the zero handle means none";
  EXPECT_NE(live.Index(), 0u) << "slot 0 is never handed out";
  EXPECT_NE(live.Generation(), 0u);
  // The refused Destroy calls above must have left the real entry and the count untouched.
  EXPECT_EQ(*pool.Get(live), 7);
  EXPECT_EQ(pool.Count(), 1u);
}

TEST(SlotPool, HandlesCompareOrderAndHashByIndexThenGeneration) {
  struct Pair {
    ThingHandle a, b;
    bool equal;
    bool less;
  };
  // The index decides first: {2, 1} is not less than {1, 2} although its generation is smaller.
  // The generation only breaks ties, as in {3, 1} before {3, 2}.
  const std::vector<Pair> pairs = {
      {{3, 1}, {3, 1}, true, false},  {{3, 1}, {3, 2}, false, true}, {{3, 2}, {4, 1}, false, true},
      {{2, 1}, {1, 2}, false, false}, {{}, {1, 1}, false, true},
  };
  for (const Pair& p : pairs) {
    SCOPED_TRACE(testing::Message() << p.a.Index() << "/" << p.a.Generation() << " and " << p.b.Index() << "/"
                                    << p.b.Generation());
    EXPECT_EQ(p.a == p.b, p.equal);
    EXPECT_EQ(p.a < p.b, p.less);
    // Hashes are compared for equal handles only, because unequal ones may collide legitimately.
    if (p.equal) {
      EXPECT_EQ(std::hash<ThingHandle>{}(p.a), std::hash<ThingHandle>{}(p.b));
    }
  }
  // Handles made by one pool are distinct keys, also after slot reuse.
  Pool pool("thing");
  std::unordered_set<ThingHandle> seen;
  for (int i = 0; i < 20; ++i) {
    const ThingHandle h = pool.Create(i);
    EXPECT_TRUE(seen.insert(h).second);
    // Every second entry is freed so that the next Create reuses its slot; the insert above then
    // succeeds only because the generation is part of equality.
    if (i % 2 == 0) pool.Destroy(h);
  }
}

TEST(SlotPool, WalkingBySlotVisitsTheLiveEntriesInSlotOrder) {
  Pool pool("thing");
  std::vector<ThingHandle> made;
  for (int i = 0; i < 5; ++i) made.push_back(pool.Create(i));
  pool.Destroy(made[1]);
  pool.Destroy(made[3]);
  std::vector<int> visited;
  // HandleAt gives an empty handle for slot 0 and for freed slots, and Get turns that into null,
  // so the walk needs no separate check for gaps.
  for (std::uint32_t slot = 0; slot < pool.SlotCount(); ++slot)
    if (const int* value = pool.Get(pool.HandleAt(slot))) visited.push_back(*value);
  EXPECT_EQ(visited, (std::vector<int>{0, 2, 4}));
  EXPECT_FALSE(pool.HandleAt(0));
  EXPECT_FALSE(pool.HandleAt(made[1].Index()));
  // SlotCount is one past the last slot, so asking for it must give an empty handle too.
  EXPECT_FALSE(pool.HandleAt(pool.SlotCount()));
  EXPECT_EQ(pool.HandleAt(made[2].Index()), made[2]);
}

TEST(SlotPool, DestroyingReleasesTheEntryAtOnce) {
  // Records hold resources (library objects): a freed slot must not keep them until it is reused.
  SlotPool<ThingTag, std::shared_ptr<int>> pool("thing");
  auto resource = std::make_shared<int>(1);
  const ThingHandle h = pool.Create(resource);
  // One reference is the local pointer, the other is the copy held by the pool.
  EXPECT_EQ(resource.use_count(), 2);
  pool.Destroy(h);
  EXPECT_EQ(resource.use_count(), 1);
}

TEST(SlotPool, LeaksAreReportedByKindAtTheOwnersShutdown) {
  Pool pool("thing");
  const ThingHandle a = pool.Create(1);
  pool.Create(2);
  {
    // The inner block ends this capture before the second report, which gets a capture of its own.
    LogCapture log;
    EXPECT_EQ(pool.ReportLeaks("Thing manager"), 2u);
    ASSERT_EQ(log.Count(LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Thing manager shut down with 2 thing entries still alive"));
  }
  pool.Destroy(a);
  // The second entry's handle was not kept. Slot 0 is never handed out, so the two entries sit in
  // slots 1 and 2.
  pool.Destroy(pool.HandleAt(2));
  LogCapture log;
  EXPECT_EQ(pool.ReportLeaks("Thing manager"), 0u);
  EXPECT_TRUE(log.Lines().empty());
}

}  // namespace
