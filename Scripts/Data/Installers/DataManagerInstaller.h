#pragma once

#include <string_view>

#include "Engine/Core/Registered.h"
#include "Engine/Injection/IInstaller.h"
#include "Engine/Serialization/ISerializable.h"

namespace Implementations::Data {

/// Registers the scene-object registry. It has no start-up or shut-down step, so
/// it is a plain single instance rather than an entry point.
class DataManagerInstaller
    : public Engine::Registered<DataManagerInstaller, Engine::ISerializable, Engine::IInstaller> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Data.DataManagerInstaller, Game";

  void Install(Engine::ContainerBuilder& builder) override;
  void Serialize(Engine::JsonArchive&) override {}
};

}  // namespace Implementations::Data
