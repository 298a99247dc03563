#pragma once

#include <memory>
#include <string_view>

#include "Engine/Content/AssetPtr.h"
#include "Engine/Core/Registered.h"
#include "Engine/Injection/IInstaller.h"
#include "Engine/Serialization/ISerializable.h"
#include "Status/Basics/StatusesConfig.h"

namespace Implementations::Status {

/// Registers the statuses manager as a single instance with the named parameter "statusesConfig".
class StatusesManagerInstaller
    : public Engine::Registered<StatusesManagerInstaller, Engine::ISerializable, Engine::IInstaller> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Status.StatusesManagerInstaller, Game";

  /// Throws when no configuration asset is set.
  void Install(Engine::ContainerBuilder& builder) override;
  /// Reads or writes "_statusesConfig"; a read without the asset fails with file and path.
  void Serialize(Engine::JsonArchive& archive) override;

  void SetStatusesConfig(std::shared_ptr<StatusesConfig> config) { _statusesConfig = std::move(config); }

 private:
  Engine::AssetPtr<StatusesConfig> _statusesConfig;
};

}  // namespace Implementations::Status
