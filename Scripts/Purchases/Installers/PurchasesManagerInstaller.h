#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "Engine/Core/Registered.h"
#include "Engine/Injection/IInstaller.h"
#include "Engine/Injection/Injectable.h"
#include "Engine/Serialization/ISerializable.h"
#include "Purchases/Basics/IPriceHandler.h"

namespace Implementations::Purchases {

/// Registers each listed price handler (the very object, in list order) and the purchases
/// manager as an entry point; when the root scope injects it, it injects every handler.
class PurchasesManagerInstaller
    : public Engine::Registered<PurchasesManagerInstaller, Engine::ISerializable, Engine::IInstaller>,
      public Engine::Injectable<PurchasesManagerInstaller> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Purchases.PurchasesManagerInstaller, Game";

  void Install(Engine::ContainerBuilder& builder) override;
  void Construct(Engine::Resolver& resolver);
  /// Reads or writes "_priceHandlers"; a null entry fails the read with file and path.
  void Serialize(Engine::JsonArchive& archive) override;

  void SetPriceHandlers(std::vector<std::shared_ptr<Services::Purchases::IPriceHandler>> handlers) {
    _priceHandlers = std::move(handlers);
  }

 private:
  std::vector<std::shared_ptr<Services::Purchases::IPriceHandler>> _priceHandlers;
};

}  // namespace Implementations::Purchases
