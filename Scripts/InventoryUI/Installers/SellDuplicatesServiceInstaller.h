#pragma once

#include <string_view>

#include "Engine/Core/BasesOf.h"
#include "Engine/Injection/IInstaller.h"
#include "Engine/Serialization/ISerializable.h"

namespace Implementations::InventoryUI {

/// Registers the `SellDuplicatesService` as a single-instance entry point, resolvable as itself; no parameters.
class SellDuplicatesServiceInstaller : public Engine::IInstaller, public Engine::ISerializable {
 public:
  static constexpr std::string_view kTypeName = "Implementations.InventoryUI.SellDuplicatesServiceInstaller, Game";
  using RegisteredBases = Engine::BasesOf<SellDuplicatesServiceInstaller, Engine::ISerializable, Engine::IInstaller>;

  void Install(Engine::ContainerBuilder& builder) override;
  void Serialize(Engine::JsonArchive&) override {}
};

}  // namespace Implementations::InventoryUI
