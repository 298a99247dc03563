/*
 * Declares a stateless installer that the container builder calls on to make the event bus
 * available.
 */
#pragma once

#include <string_view>


#include "Engine/Core/Registered.h"
#include "Engine/Injection/IInstaller.h"
#include "Engine/Serialization/ISerializable.h"

namespace Implementations::Events {

/// Registers the event bus.
class EventsManagerInstaller
    : public Engine::Registered<EventsManagerInstaller, Engine::ISerializable, Engine::IInstaller> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Events.EventsManagerInstaller, Game";

  void Install(Engine::ContainerBuilder& builder) override;
  // The installer has no fields, so there is nothing to read or write.
  void Serialize(Engine::JsonArchive&) override {}
};
}  // namespace Implementations::Events
