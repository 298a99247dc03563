// Lookups, adds and removes on a container shaped like a unit: about 40
// attributes under the nine tags. Each benchmark also reports the heap
// allocations made per iteration.

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <utility>

#include "Characters/Specifics/Tags/CharactersTag.h"
#include "Fundamentals/Basics/AbstractAttribute.h"
#include "Fundamentals/Basics/AttributableContainer.h"
#include "Fundamentals/Basics/Cloneable.h"
#include "Fundamentals/Specifics/Attributes/IntAttribute.h"
#include "Fundamentals/Specifics/Tags/AttributeModelTags.h"
#include "Vocabulary/Tags/EquipmentsTags.h"
#include "Vocabulary/Tags/GameplayTags.h"

namespace {

// Running total of calls to the replaced operator new below. It also counts start-up and fixture
// work, so a reading has meaning only as a difference between two loads. It is atomic because
// allocations may come from several threads.
std::atomic<long long> gAllocations{0};

}  // namespace

// Kept out of line so that the compiler never pairs an inlined malloc with a free.
[[gnu::noinline]] void* operator new(std::size_t size) {
  // Relaxed order is enough because the total guards no other data; it only has to lose no
  // increment.
  gAllocations.fetch_add(1, std::memory_order_relaxed);
  // malloc(0) may return null, which would look like a failed allocation, while operator new must
  // return a non-null pointer even for size zero, so one byte is requested instead.
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
// Replacing operator new means replacing its counterpart too: the memory comes from malloc, so it
// has to go back through free.
[[gnu::noinline]] void operator delete(void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

using namespace Implementations::Fundamentals;
using namespace Implementations::Gameplay;
using namespace Implementations::Equipments;
using namespace Implementations::Characters;

// Each N makes a distinct class, so one template supplies 40 attributes that a lookup by type can
// tell apart although they share IntAttribute.
template <int N>
class Stat : public Cloneable<Stat<N>, IntAttribute> {};
// Built on IntAttribute like the stats but never added to a container, so a lookup for it has to
// end without a match.
class Missing : public Cloneable<Missing, IntAttribute> {};
class Marker : public AbstractAttribute<Marker> {};

// Tag and Start are given by the caller and the indices are deduced from the sequence. The comma
// fold adds the stats in ascending order: Start 5 with five indices adds Stat<5> to Stat<9>.
template <class Tag, int Start, int... I>
void Fill(AttributableContainer& c, std::integer_sequence<int, I...>) {
  (c.AddAttribute<Tag, Stat<Start + I>>(), ...);
}

/// 40 attributes under the nine tags (3 to 5 each); Stat<39> is the last one
/// under the last tag, so its lookup walks every tag and the whole last list.
std::unique_ptr<AttributableContainer> UnitLikeContainer() {
  auto c = std::make_unique<AttributableContainer>();
  // Each Start is the previous Start plus the previous length (0, 5, 10, 15, 20, 24, 28, 33, 36),
  // so no stat type repeats and the last call ends at Stat<39>. Changing one length means shifting
  // the Starts after it and the stat that the hit benchmarks ask for.
  Fill<StaticsTag, 0>(*c, std::make_integer_sequence<int, 5>{});
  Fill<DynamicsTag, 5>(*c, std::make_integer_sequence<int, 5>{});
  Fill<VariablesTag, 10>(*c, std::make_integer_sequence<int, 5>{});
  Fill<ParametersTag, 15>(*c, std::make_integer_sequence<int, 5>{});
  Fill<EffectsTag, 20>(*c, std::make_integer_sequence<int, 4>{});
  Fill<StatusesTag, 24>(*c, std::make_integer_sequence<int, 4>{});
  Fill<CharacteristicsTag, 28>(*c, std::make_integer_sequence<int, 5>{});
  Fill<EquipmentsTag, 33>(*c, std::make_integer_sequence<int, 3>{});
  Fill<CharactersTag, 36>(*c, std::make_integer_sequence<int, 4>{});
  // Subscribers are present, as on a unit with handlers.
  c->OnAttributeAdded.Subscribe([](const std::shared_ptr<ITag>&, const std::shared_ptr<IAttribute>&) {});
  c->OnAttributeRemoved.Subscribe([](const std::shared_ptr<ITag>&, const std::shared_ptr<IAttribute>&) {});
  return c;
}

// Expects the total that was read after the fixture was built and just before the timed loop, so
// that set-up is left out. kAvgIterations divides the difference by the iteration count: 2,000
// allocations over 1,000 iterations report 2.
void ReportAllocations(benchmark::State& state, long long before) {
  // The right side of the assignment is evaluated first, so the total is read before creating the
  // counter entry can allocate.
  state.counters["allocs/iter"] =
      benchmark::Counter(static_cast<double>(gAllocations.load() - before), benchmark::Counter::kAvgIterations);
}

void GetAttributeHitLast(benchmark::State& state) {
  auto c = UnitLikeContainer();
  const long long before = gAllocations.load();
  for (auto _ : state) benchmark::DoNotOptimize(c->GetAttribute<CharactersTag, Stat<39>>());
  ReportAllocations(state, before);
}
BENCHMARK(GetAttributeHitLast);

// Asks for the shared base type instead of one concrete class, so each of the four stats under
// CharactersTag is a candidate.
void GetAttributeHitBaseClass(benchmark::State& state) {
  auto c = UnitLikeContainer();
  const long long before = gAllocations.load();
  for (auto _ : state) benchmark::DoNotOptimize(c->GetAttribute<CharactersTag, IntAttribute>());
  ReportAllocations(state, before);
}
BENCHMARK(GetAttributeHitBaseClass);

void GetAttributeMissInLastTag(benchmark::State& state) {
  auto c = UnitLikeContainer();
  const long long before = gAllocations.load();
  for (auto _ : state) benchmark::DoNotOptimize(c->GetAttribute<CharactersTag, Missing>());
  ReportAllocations(state, before);
}
BENCHMARK(GetAttributeMissInLastTag);

// Here the template arguments are just the interfaces; the classes to match come at run time from
// the two objects passed by pointer. Both are built before the total is read, so they add nothing
// to the figure.
void GetAttributeExactClassHit(benchmark::State& state) {
  auto c = UnitLikeContainer();
  const Stat<39> exemplar;
  const CharactersTag tag;
  const long long before = gAllocations.load();
  for (auto _ : state) benchmark::DoNotOptimize(c->GetAttribute<ITag, IAttribute>(&tag, &exemplar));
  ReportAllocations(state, before);
}
BENCHMARK(GetAttributeExactClassHit);

// The same miss as GetAttributeMissInLastTag, asked through ContainAttribute, so the two results
// can be compared directly.
void ContainAttributeMiss(benchmark::State& state) {
  auto c = UnitLikeContainer();
  const long long before = gAllocations.load();
  for (auto _ : state) benchmark::DoNotOptimize(c->ContainAttribute<CharactersTag, Missing>());
  ReportAllocations(state, before);
}
BENCHMARK(ContainAttributeMiss);

// One iteration is an add and a remove together, so time and allocations cover the pair. The
// remove undoes the add, which lets each iteration start from the same contents, and the one
// shared marker is reused so that creating it is not measured.
void AddAndRemoveMarker(benchmark::State& state) {
  auto c = UnitLikeContainer();
  auto marker = std::make_shared<Marker>();
  // One untimed round comes first, so that allocations needed only the first time stay out of the
  // average.
  c->AddAttribute<EffectsTag, Marker>(nullptr, marker);
  c->RemoveAttribute<EffectsTag, Marker>(nullptr, marker.get());
  const long long before = gAllocations.load();
  for (auto _ : state) {
    c->AddAttribute<EffectsTag, Marker>(nullptr, marker);
    c->RemoveAttribute<EffectsTag, Marker>(nullptr, marker.get());
  }
  ReportAllocations(state, before);
}
BENCHMARK(AddAndRemoveMarker);

// The marker is already in place before the loop, so each timed call adds an attribute that the
// container holds, unlike AddAndRemoveMarker, where it is absent at each add.
void AddPresentMarker(benchmark::State& state) {
  auto c = UnitLikeContainer();
  auto marker = std::make_shared<Marker>();
  c->AddAttribute<EffectsTag, Marker>(nullptr, marker);
  const long long before = gAllocations.load();
  for (auto _ : state) c->AddAttribute<EffectsTag, Marker>(nullptr, marker);
  ReportAllocations(state, before);
}
BENCHMARK(AddPresentMarker);

void SetValueWithoutSubscribers(benchmark::State& state) {
  IntAttribute a;
  // The loop below writes 0 to 511, so a maximum of 1000 keeps the upper limit out of play.
  a.SetMaxValue(1000);
  int v = 0;
  const long long before = gAllocations.load();
  for (auto _ : state) {
    a.SetValue(v);
    // The mask wraps the counter without a branch: 510 goes to 511, then 512 & 511 gives 0.
    // Consecutive calls therefore never pass the same value twice in a row.
    v = (v + 1) & 511;
  }
  ReportAllocations(state, before);
}
BENCHMARK(SetValueWithoutSubscribers);

}  // namespace
