#pragma once

#include <string_view>

#include "Engine/Core/Registered.h"
#include "Engine/Injection/IInstaller.h"
#include "Engine/Serialization/ISerializable.h"

namespace Implementations::GameplayUI {

/// Registers the in-run screens' services: `LevelupScreenPresenter`, the level-up choice
/// the draw opens, resolvable as `Skills::ILevelupScreen`. Content form: {"$type":
/// "Implementations.GameplayUI.GameplayUIInstaller, Game"}.
class GameplayUIInstaller : public Engine::Registered<GameplayUIInstaller, Engine::ISerializable, Engine::IInstaller> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.GameplayUI.GameplayUIInstaller, Game";

  void Install(Engine::ContainerBuilder& builder) override;
  void Serialize(Engine::JsonArchive& archive) override;
};

}  // namespace Implementations::GameplayUI
