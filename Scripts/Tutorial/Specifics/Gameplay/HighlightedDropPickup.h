#pragma once

#include <memory>
#include <string_view>

#include "Engine/Core/Event.h"
#include "Engine/Core/Registered.h"
#include "Engine/Injection/Injectable.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/ComponentHandle.h"

namespace Engine {
struct InputData;
}
namespace Implementations::Data {
class DataManager;
}
namespace Implementations::Events {
class EventsManager;
}
namespace Implementations::Input {
class InputManager;
}
namespace Implementations::Levels {
class GameplayDrop;
}

namespace Implementations::Tutorial {

/// Lets the player pick up the drop the tutorial highlights: while a drop is highlighted
/// (the game stands still), a press within "_tapRadius" screen pixels of where the main
/// camera shows it collects it (`DeathAttribute` under `EffectsTag`), which lifts the
/// highlight and fires `DropReceivedEvent`. A press elsewhere, or a highlight of anything
/// but a drop, does nothing. A pickup has no tap target of its own, so without this a
/// highlighted drop would hold the game still for good.
/// Content: "_tapRadius" (pixels, 90).
class HighlightedDropPickup : public Engine::Registered<HighlightedDropPickup, Engine::Component>,
                              public Engine::Injectable<HighlightedDropPickup> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Tutorial.HighlightedDropPickup, Game";

  void Construct(Events::EventsManager& eventsManager, Input::InputManager& inputManager,
                 std::shared_ptr<Data::DataManager> dataManager);

  /// The highlighted drop waiting for its tap, or null.
  Levels::GameplayDrop* Waiting() const;
  void SetTapRadius(float pixels) { _tapRadius = pixels; }

  void OnEnable() override;
  void OnDisable() override;
  void Serialize(Engine::JsonArchive& archive) override;

 private:
  void Subscribe();
  void OnPointerDown(const Engine::InputData& data);

  float _tapRadius = 90.0f;
  Events::EventsManager* _eventsManager = nullptr;
  Input::InputManager* _inputManager = nullptr;
  std::shared_ptr<Data::DataManager> _dataManager;
  Engine::ComponentHandle<Levels::GameplayDrop> _drop;
  Engine::SubscriptionToken _highlightedToken, _resetToken, _pointerToken;
};

}  // namespace Implementations::Tutorial
