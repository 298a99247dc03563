#pragma once

#include <string>
#include <string_view>

#include "Fundamentals/Basics/Attributable.h"

#include "Engine/Core/Registered.h"

namespace Implementations::Offers {

/// The saved state of one executed offer: `StaticsTag` `IdAttribute` (the offer id) and
/// `DynamicsTag` `ExecutionAttribute`.
class Offer : public Engine::Registered<Offer, Fundamentals::Attributable> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Offers.Offer, Game";

  Offer() : Offer(std::string()) {}
  explicit Offer(std::string id, bool isExecuted = false);

  /// The offer id, "" when the record has none.
  std::string Id() const;
  /// The execution flag, false when the record has none.
  bool IsExecuted() const;
};

}  // namespace Implementations::Offers
