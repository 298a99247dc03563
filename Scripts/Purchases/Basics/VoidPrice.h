/*
 * Declares a price without data, told apart from other prices by its class alone.
 */
#pragma once

#include <string_view>

#include "Engine/Core/Registered.h"
#include "Engine/Serialization/ISerializable.h"
#include "Purchases/Basics/IPrice.h"

namespace Implementations::Purchases {

/// Free.
class VoidPrice : public Engine::Registered<VoidPrice, Engine::ISerializable, Services::Purchases::IPrice> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Purchases.VoidPrice, Game";
  // There is no amount or id to store, so the archive is left untouched.
  void Serialize(Engine::JsonArchive&) override {}
};

}  // namespace Implementations::Purchases
