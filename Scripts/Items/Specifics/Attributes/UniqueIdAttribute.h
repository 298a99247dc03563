#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Fundamentals/Specifics/Attributes/StringAttribute.h"

namespace Implementations::Items {

/// The identity of one owned item or one pooled instance: a GUID text
/// (lower-case, 36 characters, 8-4-4-4-12), made when the attribute is created.
/// After that the text changes only by `RegenerateValue` or by loading
/// ("_value"): `SetValue`, and so `SetInstance`, does nothing. Its copy is a
/// plain `StringAttribute` with the same text, so copying never makes a second
/// holder of the same identity.
class UniqueIdAttribute : public Fundamentals::Cloneable<UniqueIdAttribute, Fundamentals::StringAttribute> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Items.UniqueIdAttribute, Game";

  /// Holds a new GUID from the global random source.
  UniqueIdAttribute();
  /// Holds the given text (an owned item's id, made by `Engine::NewUniqueGuid`).
  explicit UniqueIdAttribute(std::string value) { _value = std::move(value); }

  /// Stores a new GUID from the global random source, without events.
  void RegenerateValue();
  /// Does nothing: the identity is not set from outside.
  void SetValue(std::string value) override;
  /// A `StringAttribute` holding this attribute's text.
  std::shared_ptr<Fundamentals::IAttribute> CopyInstance() const override;
};

}  // namespace Implementations::Items
