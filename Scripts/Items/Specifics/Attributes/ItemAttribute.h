#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "Engine/Core/Event.h"
#include "Fundamentals/Basics/Cloneable.h"

namespace Implementations::Items {

/// Names the item kind (a data id) that a run-time object stands for: a weapon's
/// device, a drop lying in the level. Compares by identity. Saves "_value".
class ItemAttribute : public Fundamentals::Cloneable<ItemAttribute, Fundamentals::IAttribute,
                                                     Fundamentals::ClassEquality::Inherited> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Items.ItemAttribute, Game";

  ItemAttribute() = default;
  explicit ItemAttribute(std::string value) : _value(std::move(value)) {}

  /// Raised with the stored text after `OnChanged`.
  Engine::Event<const std::string&> OnValueChanged;

  const std::string& Value() const { return _value; }
  /// Stores the text and raises both events, except when a non-empty equal text is held.
  void SetValue(std::string value);
  void SetInstance(const Fundamentals::IAttribute* attribute) override;
  /// A plain `ItemAttribute` with the same text, also for the scroll kind.
  std::shared_ptr<Fundamentals::IAttribute> CopyInstance() const override;
  void Serialize(Engine::JsonArchive& archive) override;

 private:
  std::string _value;
};

}  // namespace Implementations::Items
