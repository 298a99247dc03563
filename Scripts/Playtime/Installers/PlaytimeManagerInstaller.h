#pragma once


#include "Engine/Injection/IInstaller.h"
#include "Engine/Serialization/ISerializable.h"

namespace Implementations::Playtime {

/// Registers the playtime counter as an entry point.
class PlaytimeManagerInstaller : public Engine::IInstaller, public Engine::ISerializable {
 public:
  void Install(Engine::ContainerBuilder& builder) override;
  void Serialize(Engine::JsonArchive&) override {}
};
}  // namespace Implementations::Playtime
