#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Engine/Core/Registered.h"
#include "Engine/Scene/ComponentHandle.h"
#include "Fundamentals/Specifics/Handlers/AttributeHandler.h"

namespace Implementations::Status {
class StatusesController;
}

namespace Implementations::Combat {

/// On a weapon: while the weapon carries `TargetSelectedAttribute` (`EffectsTag`, mirrored
/// from its owner when the owner has picked a target) it holds the status "_statusId":
/// applied through "_statusesController" with the weapon as origin when the marker
/// arrives, removed when it goes.
///
/// Content: the handler's fields, "_statusesController" (the weapon's) and "_statusId".
class DeviceTargetSelectedAttributeHandler
    : public Engine::Registered<DeviceTargetSelectedAttributeHandler, Fundamentals::AttributeHandler> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Combat.DeviceTargetSelectedAttributeHandler, Game";

  void Configure(Status::StatusesController* statusesController, std::string statusId);
  void Serialize(Engine::JsonArchive& archive) override;

 protected:
  void HandleAttributeAdding(const std::shared_ptr<Fundamentals::ITag>& tag,
                             const std::shared_ptr<Fundamentals::IAttribute>& attribute) override;
  void HandleAttributeRemoving(const std::shared_ptr<Fundamentals::ITag>& tag,
                               const std::shared_ptr<Fundamentals::IAttribute>& attribute) override;

 private:
  Engine::ComponentHandle<Engine::Component> _statusesController;
  std::string _statusId;
};

}  // namespace Implementations::Combat
