#pragma once

#include <string_view>

#include "Engine/Core/Registered.h"
#include "Engine/Injection/Injectable.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/ComponentHandle.h"
#include "Events/Basics/EventsManager.h"
#include "Levels/Specifics/Drops/DropEvents.h"
#include "Levels/Specifics/Drops/GameplayDrop.h"
#include "UI/Specifics/Views/AbstractDataView.h"

namespace Implementations::UnitViews {

/// On the level: shows each collected drop. While enabled it hears `DropReceivedEvent`
/// and binds "_itemReceiveView" to a new `ItemReward` of the pickup's item id and amount.
/// Content: "_itemReceiveView".
class DropReceivedEventHandler : public Engine::Registered<DropReceivedEventHandler, Engine::Component>,
                                 public Engine::Injectable<DropReceivedEventHandler> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.UnitViews.DropReceivedEventHandler, Game";

  void Construct(Events::EventsManager& eventsManager) { _eventsManager = &eventsManager; }
  void SetItemReceiveView(UI::AbstractDataView* view) {
    _itemReceiveView = Engine::ComponentHandle<UI::AbstractDataView>(view);
  }

  void OnEnable() override;
  void OnDisable() override;
  void Serialize(Engine::JsonArchive& archive) override;

 private:
  void DropReceivedHandler(Levels::DropReceivedEvent& event);

  Engine::ComponentHandle<UI::AbstractDataView> _itemReceiveView;
  Events::EventsManager* _eventsManager = nullptr;
  Events::EventsManager* _subscribedTo = nullptr;
};

}  // namespace Implementations::UnitViews
