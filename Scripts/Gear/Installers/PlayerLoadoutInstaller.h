#pragma once

#include <string_view>

#include "Engine/Core/Registered.h"
#include "Engine/Injection/IInstaller.h"
#include "Engine/Serialization/ISerializable.h"

namespace Implementations::Gear {

/// Registers `PlayerLoadout` as the skills' `IPlayerLoadout`: the worn weapon and the owned supports.
class PlayerLoadoutInstaller
    : public Engine::Registered<PlayerLoadoutInstaller, Engine::ISerializable, Engine::IInstaller> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Gear.PlayerLoadoutInstaller, Game";

  void Install(Engine::ContainerBuilder& builder) override;
  void Serialize(Engine::JsonArchive&) override {}
};

}  // namespace Implementations::Gear
