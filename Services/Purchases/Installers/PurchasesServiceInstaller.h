#pragma once

#include <string_view>

#include "Engine/Core/Registered.h"
#include "Engine/Injection/IInstaller.h"
#include "Engine/Serialization/ISerializable.h"

namespace Services::Purchases {

/// Registers the purchases service with one instance for the run, as its interface and as itself.
class PurchasesServiceInstaller
    : public Engine::Registered<PurchasesServiceInstaller, Engine::ISerializable, Engine::IInstaller> {
 public:
  static constexpr std::string_view kTypeName = "Services.Purchases.PurchasesServiceInstaller, Game";

  void Install(Engine::ContainerBuilder& builder) override;
  void Serialize(Engine::JsonArchive&) override {}
};

}  // namespace Services::Purchases
