/*
 * Declares the serializable installer through which the run flags and their level clock enter a
 * container.
 */
#pragma once

#include <string_view>

#include "Engine/Core/Registered.h"
#include "Engine/Injection/IInstaller.h"
#include "Engine/Serialization/ISerializable.h"

namespace Implementations::Gameplay {

/// Registers the run flags (`GameplayManager`) as a single-instance entry point.
class GameplayManagerInstaller
    : public Engine::Registered<GameplayManagerInstaller, Engine::ISerializable, Engine::IInstaller> {
 public:
  // This text is independent of the C++ name and has to be kept in step by hand.
  static constexpr std::string_view kTypeName = "Implementations.Gameplay.GameplayManagerInstaller, Game";

  void Install(Engine::ContainerBuilder& builder) override;
  // Empty because the installer carries no settings.
  void Serialize(Engine::JsonArchive&) override {}
};

}  // namespace Implementations::Gameplay
