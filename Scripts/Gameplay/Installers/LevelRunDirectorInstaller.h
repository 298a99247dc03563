#pragma once

#include <string_view>

#include "Engine/Core/Registered.h"
#include "Engine/Injection/IInstaller.h"
#include "Engine/Serialization/ISerializable.h"

namespace Implementations::Gameplay {

/// Registers the level run's record and its director (an entry point). Install it after
/// the loading manager, whose start-up flow the director waits for.
class LevelRunDirectorInstaller
    : public Engine::Registered<LevelRunDirectorInstaller, Engine::ISerializable, Engine::IInstaller> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Gameplay.LevelRunDirectorInstaller, Game";

  void Install(Engine::ContainerBuilder& builder) override;
  void Serialize(Engine::JsonArchive&) override {}
};

}  // namespace Implementations::Gameplay
