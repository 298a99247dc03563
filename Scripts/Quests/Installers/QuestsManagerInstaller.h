#pragma once

#include <string_view>

#include "Engine/Content/AssetPtr.h"
#include "Engine/Core/Registered.h"
#include "Engine/Injection/IInstaller.h"
#include "Engine/Serialization/ISerializable.h"
#include "Quests/Basics/QuestsConfig.h"

namespace Implementations::Quests {

/// Registers the quests manager as an entry point with the named parameter "questsConfig".
class QuestsManagerInstaller
    : public Engine::Registered<QuestsManagerInstaller, Engine::ISerializable, Engine::IInstaller> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Quests.QuestsManagerInstaller, Game";

  /// Throws when no configuration asset is set.
  void Install(Engine::ContainerBuilder& builder) override;
  /// Reads or writes "_questsConfig"; a read without the asset fails with file and path.
  void Serialize(Engine::JsonArchive& archive) override;

 private:
  Engine::AssetPtr<QuestsConfig> _questsConfig;
};

}  // namespace Implementations::Quests
