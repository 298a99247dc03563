#pragma once

#include <memory>
#include <string_view>

#include "Fundamentals/Specifics/Handlers/AttributeHandler.h"

#include "Engine/Core/Registered.h"

namespace Implementations::Combat {

/// Kills its object when it reaches its target: an added `TargetReachedAttribute`
/// under `EffectsTag` becomes `DeathAttribute` (added first, so listeners see the
/// death before the marker goes). Disabling removes a marker left behind.
class TargetReachedKillHandler : public Engine::Registered<TargetReachedKillHandler, Fundamentals::AttributeHandler> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Combat.TargetReachedKillHandler, Game";

  void OnDisable() override;

 protected:
  void HandleAttributeAdding(const std::shared_ptr<Fundamentals::ITag>& tag,
                             const std::shared_ptr<Fundamentals::IAttribute>& attribute) override;
};

}  // namespace Implementations::Combat
