#pragma once

#include <string_view>

#include "Engine/Core/BasesOf.h"
#include "Engine/Serialization/ISerializable.h"
#include "Purchases/Basics/IPrice.h"

namespace Implementations::Purchases {

/// Free.
class VoidPrice : public Engine::ISerializable, public Services::Purchases::IPrice {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Purchases.VoidPrice, Game";
  using RegisteredBases = Engine::BasesOf<VoidPrice, Engine::ISerializable, Services::Purchases::IPrice>;
  void Serialize(Engine::JsonArchive&) override {}
};

}  // namespace Implementations::Purchases
