#pragma once

#include <string_view>


#include "Engine/Core/BasesOf.h"
#include "Engine/Injection/IInstaller.h"
#include "Engine/Serialization/ISerializable.h"

namespace Implementations::Events {

/// Registers the event bus.
class EventsManagerInstaller : public Engine::IInstaller, public Engine::ISerializable {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Events.EventsManagerInstaller, Game";
  using RegisteredBases = Engine::BasesOf<EventsManagerInstaller, Engine::ISerializable, Engine::IInstaller>;

  void Install(Engine::ContainerBuilder& builder) override;
  void Serialize(Engine::JsonArchive&) override {}
};
}  // namespace Implementations::Events
