#pragma once

#include <string_view>

#include "Engine/Content/AssetPtr.h"
#include "Engine/Content/Prefab.h"
#include "Engine/Core/Registered.h"
#include "Engine/Injection/IInstaller.h"
#include "Engine/Serialization/ISerializable.h"

namespace Implementations::Game {

/// Makes the game-events provider from its template, then registers the game
/// manager as an entry point with the named parameter "gameEventsProvider".
class GameManagerInstaller
    : public Engine::Registered<GameManagerInstaller, Engine::ISerializable, Engine::IInstaller> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Game.GameManagerInstaller, Game";

  /// Throws without the template, a scene manager or the provider on the template's root.
  void Install(Engine::ContainerBuilder& builder) override;
  /// Reads or writes "_template"; a read without the prefab fails with file and path.
  void Serialize(Engine::JsonArchive& archive) override;

 private:
  Engine::AssetPtr<Engine::Prefab> _template;
};
}  // namespace Implementations::Game
