#pragma once

#include <memory>
#include <string_view>

#include "Engine/Core/Event.h"
#include "Fundamentals/Basics/Cloneable.h"
#include "Fundamentals/Basics/IAttribute.h"

namespace Implementations::Offers {

class OfferData;

/// The offer a shop view shows instead of this one while this one cannot be executed
/// ("_value", an offer data). Copies share the offer data.
class AlternativeOfferAttribute : public Fundamentals::Cloneable<AlternativeOfferAttribute, Fundamentals::IAttribute> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Offers.AlternativeOfferAttribute, Game";

  /// Raised with the new offer data after `OnChanged`.
  Engine::Event<const std::shared_ptr<OfferData>&> OnValueChanged;

  AlternativeOfferAttribute() = default;
  explicit AlternativeOfferAttribute(std::shared_ptr<OfferData> value) : _value(std::move(value)) {}

  const std::shared_ptr<OfferData>& Value() const { return _value; }
  /// Stores another asset and raises `OnChanged`, then `OnValueChanged`; the same asset changes nothing.
  void SetValue(std::shared_ptr<OfferData> value);
  /// Takes the other alternative's offer data through `SetValue`.
  void SetInstance(const Fundamentals::IAttribute* attribute) override;
  void Serialize(Engine::JsonArchive& archive) override;

 private:
  std::shared_ptr<OfferData> _value;
};

}  // namespace Implementations::Offers
