#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <utility>

namespace Implementations::Units {

/// The key of a unit template in the units factory: the unit id.
struct UnitKey {
  std::string Value;

  UnitKey() = default;
  explicit UnitKey(std::string value) : Value(std::move(value)) {}

  /// The text form is the id.
  const std::string& ToString() const { return Value; }

  friend bool operator==(const UnitKey&, const UnitKey&) = default;
};

}  // namespace Implementations::Units

template <>
struct std::hash<Implementations::Units::UnitKey> {
  std::size_t operator()(const Implementations::Units::UnitKey& key) const noexcept {
    return std::hash<std::string>{}(key.Value);
  }
};
