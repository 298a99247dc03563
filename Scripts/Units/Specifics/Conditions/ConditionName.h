#pragma once

#include <algorithm>
#include <cstddef>
#include <string_view>

namespace Implementations::AI {

/// A unit condition's name given as a template argument (`MeasureCondition<..., "Name">`):
/// the name a refused build names.
template <std::size_t N>
struct ConditionName {
  constexpr ConditionName(const char (&name)[N]) { std::copy_n(name, N, text); }  // NOLINT: implicit by design
  constexpr std::string_view View() const { return {text, N - 1}; }

  char text[N]{};
};

}  // namespace Implementations::AI
