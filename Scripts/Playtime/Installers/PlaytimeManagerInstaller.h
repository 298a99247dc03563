/*
 * Declares an installer that carries no settings and is identified by its type name.
 */
#pragma once

#include <string_view>


#include "Engine/Core/Registered.h"
#include "Engine/Injection/IInstaller.h"
#include "Engine/Serialization/ISerializable.h"

namespace Implementations::Playtime {

/// Registers the playtime counter as an entry point.
class PlaytimeManagerInstaller
    : public Engine::Registered<PlaytimeManagerInstaller, Engine::ISerializable, Engine::IInstaller> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Playtime.PlaytimeManagerInstaller, Game";

  void Install(Engine::ContainerBuilder& builder) override;
  // The installer has no fields, so reading and writing both leave the archive untouched.
  void Serialize(Engine::JsonArchive&) override {}
};
}  // namespace Implementations::Playtime
