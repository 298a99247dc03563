#pragma once

#include <functional>
#include <string>
#include <utility>

namespace Implementations::Items {

/// The data-id key of authored maps keyed by item kind; keys are equal when their texts are.
struct ItemKey {
  std::string Value;

  ItemKey() = default;
  explicit ItemKey(std::string value) : Value(std::move(value)) {}
  friend bool operator==(const ItemKey&, const ItemKey&) = default;
  friend auto operator<=>(const ItemKey&, const ItemKey&) = default;
};

}  // namespace Implementations::Items

template <>
struct std::hash<Implementations::Items::ItemKey> {
  std::size_t operator()(const Implementations::Items::ItemKey& key) const noexcept {
    return std::hash<std::string>{}(key.Value);
  }
};
