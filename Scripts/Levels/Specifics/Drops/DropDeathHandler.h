#pragma once

#include <string_view>

#include "Engine/Core/Registered.h"
#include "Engine/Injection/Injectable.h"
#include "Engine/Scene/ComponentHandle.h"
#include "Engine/Scene/Transform.h"
#include "Events/Basics/EventsManager.h"
#include "Fundamentals/Specifics/Handlers/AttributeHandler.h"

namespace Implementations::Levels {

/// On a pickup: when a `DeathAttribute` is added under its `EffectsTag`, the pickup is
/// collected: `DropReceivedEvent` is fired, "_transform" shrinks to nothing over
/// "_scaleDuration" seconds (0.5) and the pickup goes back to its pool. When disabled it
/// takes the death away, so a reused pickup lies on the ground again.
class DropDeathHandler : public Engine::Registered<DropDeathHandler, Fundamentals::AttributeHandler>,
                         public Engine::Injectable<DropDeathHandler> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Levels.DropDeathHandler, Game";

  void Construct(Events::EventsManager& eventsManager) { _eventsManager = &eventsManager; }
  /// The part that shrinks; without one a collected pickup goes back to its pool at once.
  void SetTransform(Engine::Transform* transform) { _transform = Engine::ComponentHandle<Engine::Transform>(transform); }
  void OnDisable() override;
  void Serialize(Engine::JsonArchive& archive) override;

 protected:
  void HandleAttributeAdding(const std::shared_ptr<Fundamentals::ITag>& tag,
                             const std::shared_ptr<Fundamentals::IAttribute>& attribute) override;

 private:
  Engine::ComponentHandle<Engine::Transform> _transform;
  float _scaleDuration = 0.5f;
  Events::EventsManager* _eventsManager = nullptr;
};

}  // namespace Implementations::Levels
