#pragma once

#include <string_view>
#include <vector>

#include "Engine/Core/Registered.h"
#include "Engine/Injection/Injectable.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/ComponentHandle.h"
#include "Events/Basics/EventsManager.h"
#include "Levels/Specifics/Drops/DropEvents.h"
#include "Levels/Specifics/Drops/GameplayDrop.h"

namespace Implementations::Levels {

/// On the level: the pickups lying on the ground, in landing order. While enabled, a
/// `DropDroppedEvent` adds its pickup and a `DropReceivedEvent` takes it out.
class GameplayDropController : public Engine::Registered<GameplayDropController, Engine::Component>,
                               public Engine::Injectable<GameplayDropController> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Levels.GameplayDropController, Game";

  void Construct(Events::EventsManager& eventsManager) { _eventsManager = &eventsManager; }
  void OnEnable() override;
  void OnDisable() override;

  /// The pickups on the ground; ones gone meanwhile are left out.
  std::vector<GameplayDrop*> NotPickedUpItemRewards() const;

 private:
  void DropDroppedHandler(DropDroppedEvent& event);
  void DropReceivedHandler(DropReceivedEvent& event);

  Events::EventsManager* _eventsManager = nullptr;
  Events::EventsManager* _subscribedTo = nullptr;
  std::vector<Engine::ComponentHandle<GameplayDrop>> _notPickedUpItemRewards;
};

}  // namespace Implementations::Levels
