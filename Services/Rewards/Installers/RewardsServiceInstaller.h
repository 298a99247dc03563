#pragma once

#include <string_view>

#include "Engine/Core/Registered.h"
#include "Engine/Injection/IInstaller.h"
#include "Engine/Serialization/ISerializable.h"

namespace Services::Rewards {

/// Registers the rewards service with one instance for the run, as its interface and as itself.
class RewardsServiceInstaller
    : public Engine::Registered<RewardsServiceInstaller, Engine::ISerializable, Engine::IInstaller> {
 public:
  static constexpr std::string_view kTypeName = "Services.Rewards.RewardsServiceInstaller, Game";

  void Install(Engine::ContainerBuilder& builder) override;
  void Serialize(Engine::JsonArchive&) override {}
};

}  // namespace Services::Rewards
