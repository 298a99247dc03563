#pragma once


#include "Engine/Injection/IInstaller.h"
#include "Engine/Serialization/ISerializable.h"

namespace Implementations::Events {

/// Registers the event bus.
class EventsManagerInstaller : public Engine::IInstaller, public Engine::ISerializable {
 public:
  void Install(Engine::ContainerBuilder& builder) override;
  void Serialize(Engine::JsonArchive&) override {}
};
}  // namespace Implementations::Events
