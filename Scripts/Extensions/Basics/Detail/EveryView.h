/*
 * Walks another view in strides without copying its elements. begin() gives the iterator the
 * base's current position, its end and the stride, and each increment moves on from there. Because
 * the iterator carries the real end itself, the view's end() is just an empty sentinel.
 */
#pragma once

#include <iterator>
#include <ranges>

namespace Implementations::Extensions::Detail {

/// A lazy view of the elements at positions 0, step, 2*step, ... of another view.
template <std::ranges::view V>
class EveryView : public std::ranges::view_interface<EveryView<V>> {
 public:
  using Difference = std::ranges::range_difference_t<V>;

  class Iterator {
   public:
    using value_type = std::ranges::range_value_t<V>;
    using difference_type = Difference;

    Iterator() = default;
    Iterator(std::ranges::iterator_t<V> current, std::ranges::sentinel_t<V> end, Difference step)
        : _current(std::move(current)), _end(std::move(end)), _step(step) {}

    decltype(auto) operator*() const { return *_current; }
    Iterator& operator++() {
      // The end bounds the stride: with five elements and a step of 2 it visits 0, 2 and 4, then
      // stops at the end.
      std::ranges::advance(_current, _step, _end);
      return *this;
    }
    void operator++(int) { ++*this; }
    friend bool operator==(const Iterator& it, std::default_sentinel_t) { return it._current == it._end; }

   private:
    std::ranges::iterator_t<V> _current{};
    std::ranges::sentinel_t<V> _end{};
    Difference _step = 1;
  };

  EveryView() = default;
  EveryView(V base, Difference step) : _base(std::move(base)), _step(step) {}

  Iterator begin() { return Iterator(std::ranges::begin(_base), std::ranges::end(_base), _step); }
  std::default_sentinel_t end() const { return {}; }

 private:
  V _base{};
  Difference _step = 1;
};

// An lvalue container is held by reference and must outlive the view; an rvalue one is moved in.
template <class R>
EveryView(R&&, std::ranges::range_difference_t<R>) -> EveryView<std::views::all_t<R>>;

}  // namespace Implementations::Extensions::Detail
