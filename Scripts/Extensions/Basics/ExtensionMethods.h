#pragma once

#include <glm/vec3.hpp>

#include <cassert>
#include <concepts>
#include <cstdint>
#include <iterator>
#include <limits>
#include <memory>
#include <ranges>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "Engine/Core/Random.h"
#include "Extensions/Basics/Detail/EveryView.h"
#include "Fundamentals/Basics/IAttributable.h"
#include "Fundamentals/Specifics/Attributes/IdAttribute.h"
#include "Fundamentals/Specifics/Tags/AttributeModelTags.h"

namespace Implementations::Extensions {

/// An axis-aligned box: its centre and its half-size per axis, in metres.
struct Bounds {
  glm::vec3 center{0.0f};
  glm::vec3 extents{0.0f};
};

/// A source of uniform integers in [0, n) for a bound n, like `Engine::RandomGenerator`.
template <class G>
concept IndexGenerator = requires(G& generator, int n) {
  { generator.Next(n) } -> std::convertible_to<int>;
};

/// A source of uniform integers in [min, max), like the global random source.
template <class G>
concept RangeGenerator = requires(G& generator, int min, int max) {
  { generator.Range(min, max) } -> std::convertible_to<int>;
};

/// Static helpers used all over the game: random picks and shuffles, number arrays, layer bits,
/// price text and lazy sequence helpers. Main thread only: the shared generator is not locked.
class ExtensionMethods {
 public:
  /// `input` with every run of whitespace replaced by `replacement`.
  static std::string ReplaceSpace(std::string_view input, std::string_view replacement);

  /// The generator shared by the shuffles, created on first use and seeded from one draw of
  /// the global random source, so a run repeats for a given seed. Assign to it to reseed.
  static Engine::RandomGenerator& SharedGenerator();

  /// Shuffles in place with the shared generator; fewer than two elements draw nothing.
  template <class T>
  static void Shuffle(std::vector<T>& list) {
    Shuffle(list, SharedGenerator());
  }
  /// Shuffles in place: for i from count - 1 down to 1, swaps element i with element k drawn
  /// by `generator.Next(i + 1)`.
  template <class T, IndexGenerator G>
  static void Shuffle(std::vector<T>& list, G& generator) {
    for (std::size_t i = list.size(); i-- > 1;) {
      const auto k = static_cast<std::size_t>(generator.Next(static_cast<int>(i + 1)));
      assert(k <= i && "the generator must draw below its bound");
      using std::swap;
      swap(list[k], list[i]);
    }
  }

  /// 0, 1, ..., count - 1; empty for a count of 0.
  static std::vector<int> GenerateNumsArray(int count);
  /// The same numbers shuffled with the shared generator.
  static std::vector<int> GenerateShuffledNumsArray(int count);

  /// Weighted pick over (key, weight) pairs in their order, drawing from the global random
  /// source; -1 when nothing is picked (all weights 0, or an empty list).
  template <std::ranges::input_range R>
  static int GetRandomDictionaryKey(const R& weights) {
    return GetRandomDictionaryKey(weights, Engine::Random::Global());
  }
  /// The same with the draw in [0, total) taken from `generator`.
  template <std::ranges::input_range R, RangeGenerator G>
  static int GetRandomDictionaryKey(const R& weights, G& generator) {
    long long total = 0;
    for (const auto& [key, weight] : weights) total += weight;
    assert(total <= std::numeric_limits<int>::max() && "weights must sum to a 32-bit integer");
    int draw = total > 0 ? generator.Range(0, static_cast<int>(total)) : 0;
    for (const auto& [key, weight] : weights) {
      if (draw < weight) return key;
      draw -= weight;
    }
    return -1;
  }

  /// An offset from the box centre with x, y and z each uniform in [-extent, +extent] of its
  /// axis, drawn in that order from the global random source.
  static glm::vec3 GetRandomPointInBounds(const Bounds& box);

  /// True when bit (layer mod 32) of the mask is set.
  static bool ContainsLayer(std::uint32_t mask, int layer);
  /// Index 0 to 31 of the lowest set bit, -1 for an empty mask.
  static int GetLayer(std::uint32_t mask);

  /// The price text: cents rounded half to even in single precision, two decimals, always a
  /// point as the decimal separator whatever the locale ("4.99", "2.50", "-0.50").
  static std::string FormatToPriceString(float value);

  /// Lazily the elements at positions 0, step, 2*step, ...; the step must be at least 1.
  template <std::ranges::viewable_range R>
  static auto Every(R&& sequence, int step) {
    assert(step >= 1 && "Every needs a step of at least 1");
    if (step < 1) step = 1;
    return Detail::EveryView(std::forward<R>(sequence), step);
  }

  /// Lazily the elements not equal to `element`.
  template <std::ranges::viewable_range R, class E>
  static auto Except(R&& sequence, E element) {
    return std::views::filter(std::forward<R>(sequence),
                              [element = std::move(element)](const auto& item) { return !(item == element); });
  }

  /// The first element, of a sequence of pointers, whose exact run-time class is T (a subclass
  /// does not match), or null when there is none.
  template <class T, std::ranges::input_range R>
  static auto FirstOfType(const R& sequence) {
    using Element = std::ranges::range_value_t<R>;
    if constexpr (std::is_pointer_v<Element>) {
      for (Element item : sequence)
        if (item != nullptr && typeid(*item) == typeid(T)) return static_cast<T*>(item);
      return static_cast<T*>(nullptr);
    } else {
      for (const Element& item : sequence)
        if (item != nullptr && typeid(*item) == typeid(T)) return std::static_pointer_cast<T>(item);
      return std::shared_ptr<T>();
    }
  }

  /// The first attribute container of the sequence (pointers to containers) whose
  /// `StaticsTag` `IdAttribute` equals `id` ordinally, or null; containers without an id do
  /// not match.
  template <std::ranges::input_range R>
  static auto FirstOrDefaultById(const R& sequence, std::string_view id) {
    using Element = std::ranges::range_value_t<R>;
    using namespace Implementations::Fundamentals;
    for (const Element& item : sequence) {
      if (item == nullptr) continue;
      const IAttributable& container = *item;
      const std::shared_ptr<IdAttribute> itemId = container.GetAttribute<StaticsTag, IdAttribute>();
      if (itemId && itemId->Value() == id) return item;
    }
    return Element{};
  }

  /// Removes and returns the first element in enumeration order (of a list or a set). The
  /// container must not be empty; an empty one gives the element type's default.
  template <class C>
  static auto SnatchFirst(C& container) {
    using Element = std::ranges::range_value_t<C>;
    assert(!container.empty() && "SnatchFirst needs a non-empty container");
    if (container.empty()) return Element{};
    auto first = container.begin();
    Element value = std::move(*first);
    container.erase(first);
    return value;
  }

  /// Removes and returns an element at an index drawn from the global random source; the
  /// element type's default for an empty list.
  template <class T>
  static T SnatchRandom(std::vector<T>& list) {
    if (list.empty()) return T{};
    const auto index = static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(list.size())));
    T value = std::move(list[index]);
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
    return value;
  }
};

}  // namespace Implementations::Extensions
