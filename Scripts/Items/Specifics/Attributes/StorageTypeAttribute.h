#pragma once

#include <string_view>

#include "Engine/Core/Event.h"
#include "Fundamentals/Basics/Cloneable.h"
#include "Items/Basics/StorageType.h"

namespace Implementations::Items {

/// Whether a kind is stacked or kept piece by piece in inventories ("_value", saved as its number).
class StorageTypeAttribute : public Fundamentals::Cloneable<StorageTypeAttribute, Fundamentals::IAttribute> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Items.StorageTypeAttribute, Game";

  StorageTypeAttribute() = default;
  explicit StorageTypeAttribute(StorageType value) : _value(value) {}

  /// Raised with the stored value after `OnChanged`.
  Engine::Event<StorageType> OnValueChanged;

  StorageType Value() const { return _value; }
  /// Stores the value and raises both events; nothing when it is the value held.
  void SetValue(StorageType value);
  void SetInstance(const Fundamentals::IAttribute* attribute) override;
  void Serialize(Engine::JsonArchive& archive) override;

 private:
  StorageType _value = StorageType::Stackable;
};

}  // namespace Implementations::Items
