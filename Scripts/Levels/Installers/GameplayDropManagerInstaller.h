#pragma once

#include <memory>
#include <string_view>

#include "Engine/Content/AssetPtr.h"
#include "Engine/Core/Registered.h"
#include "Engine/Injection/IInstaller.h"
#include "Engine/Serialization/ISerializable.h"
#include "Levels/Specifics/GameplayLoopDropConfig.h"

namespace Implementations::Levels {

/// Registers the drop manager as an entry point with the named parameter "loopDropConfig".
class GameplayDropManagerInstaller
    : public Engine::Registered<GameplayDropManagerInstaller, Engine::ISerializable, Engine::IInstaller> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Levels.GameplayDropManagerInstaller, Game";

  /// Throws when no loop-drop configuration is set.
  void Install(Engine::ContainerBuilder& builder) override;
  /// Reads or writes "_loopDropConfig" (an inline configuration); a read without one fails with file and path.
  void Serialize(Engine::JsonArchive& archive) override;

  void SetLoopDropConfig(std::shared_ptr<GameplayLoopDropConfig> config) { _loopDropConfig = std::move(config); }

 private:
  std::shared_ptr<GameplayLoopDropConfig> _loopDropConfig;
};

}  // namespace Implementations::Levels
