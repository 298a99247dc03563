#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Core/Registered.h"
#include "Engine/Injection/Injectable.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/ObjectHandle.h"

namespace Implementations::Data {
class DataManager;
}
namespace Implementations::Events {
class EventsManager;
struct TutorialObjectHighlighted;
}  // namespace Implementations::Events

namespace Implementations::Tutorial {

/// While a highlight is shown: the finger points at the highlighted object, 20 screen
/// pixels above the point where the main camera sees it, and the objects of
/// "_highlightObejcts" are shown; both go when the highlight is lifted. The finger's place
/// is logged in screen pixels from the bottom-left, where a tap reaches the object.
/// Content: "_finger" (a rectangle on a canvas, anchored at its centre), "_fingerParent"
/// (optional: the finger is put under it), "_highlightObejcts" (objects).
class HighlightedUiController : public Engine::Registered<HighlightedUiController, Engine::Component>,
                                public Engine::Injectable<HighlightedUiController> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Tutorial.HighlightedUiController, Game";
  static constexpr float kFingerOffsetPixels = 20.0f;

  void Construct(Events::EventsManager& eventsManager, std::shared_ptr<Data::DataManager> dataManager);

  void OnEnable() override;
  void OnDisable() override;
  void Serialize(Engine::JsonArchive& archive) override;

 private:
  void Subscribe();
  void ShowFinger(Events::TutorialObjectHighlighted& event);
  void HideFinger();

  Engine::ObjectHandle _finger;
  Engine::ObjectHandle _fingerParent;
  std::vector<Engine::ObjectHandle> _highlightObejcts;
  Events::EventsManager* _eventsManager = nullptr;
  std::shared_ptr<Data::DataManager> _dataManager;
  Engine::SubscriptionToken _highlighted, _reset;
};

}  // namespace Implementations::Tutorial
