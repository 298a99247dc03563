#pragma once

#include <string_view>

#include "Engine/Core/Registered.h"
#include "Engine/Injection/IInstaller.h"
#include "Engine/Serialization/ISerializable.h"

namespace Implementations::InventoryUI {

/// Registers the `SellDuplicatesService` as a single-instance entry point, resolvable as itself; no parameters.
class SellDuplicatesServiceInstaller
    : public Engine::Registered<SellDuplicatesServiceInstaller, Engine::ISerializable, Engine::IInstaller> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.InventoryUI.SellDuplicatesServiceInstaller, Game";

  void Install(Engine::ContainerBuilder& builder) override;
  void Serialize(Engine::JsonArchive&) override {}
};

}  // namespace Implementations::InventoryUI
