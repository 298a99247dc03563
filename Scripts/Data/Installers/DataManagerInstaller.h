#pragma once

#include "Engine/Injection/IInstaller.h"
#include "Engine/Serialization/ISerializable.h"

namespace Implementations::Data {

/// Registers the scene-object registry. It has no start-up or shut-down step, so
/// it is a plain single instance rather than an entry point.
class DataManagerInstaller : public Engine::IInstaller, public Engine::ISerializable {
 public:
  void Install(Engine::ContainerBuilder& builder) override;
  void Serialize(Engine::JsonArchive&) override {}
};

}  // namespace Implementations::Data
