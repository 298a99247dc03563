#pragma once

#include <string_view>

#include "Engine/Core/BasesOf.h"
#include "Engine/Injection/IInstaller.h"
#include "Engine/Serialization/ISerializable.h"

namespace Implementations::Gameplay {

/// Registers the level run's record and its director (an entry point). Install it after
/// the loading manager, whose start-up flow the director waits for.
class LevelRunDirectorInstaller : public Engine::IInstaller, public Engine::ISerializable {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Gameplay.LevelRunDirectorInstaller, Game";
  using RegisteredBases = Engine::BasesOf<LevelRunDirectorInstaller, Engine::ISerializable, Engine::IInstaller>;

  void Install(Engine::ContainerBuilder& builder) override;
  void Serialize(Engine::JsonArchive&) override {}
};

}  // namespace Implementations::Gameplay
