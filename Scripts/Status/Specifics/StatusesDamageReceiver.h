#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "Engine/Content/ObjectReferences.h"
#include "Engine/Core/BasesOf.h"
#include "Engine/Core/Event.h"
#include "Engine/Injection/Injectable.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/ComponentHandle.h"
#include "Engine/Tasks/Task.h"
#include "Events/Basics/EventsManager.h"
#include "Status/Specifics/StatusesController.h"
#include "Vocabulary/Interfaces/IDamageReceiver.h"
#include "Vocabulary/Interfaces/ILinkedDamageReceiver.h"

namespace Implementations::Status {

/// Applies the status ids a hit imposes (its `StatusesTag` `ImposedStatusesAttribute`)
/// through the unit's `StatusesController`, with the hit as the origin of the values.
class StatusesDamageReceiver : public Engine::Component,
                               public Units::ILinkedDamageReceiver,
                               public Engine::Injectable<StatusesDamageReceiver> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Status.StatusesDamageReceiver, Game";
  using RegisteredBases = Engine::BasesOf<StatusesDamageReceiver, Engine::Component>;

  /// The event bus, when the run has one, hears of every status applied (`StatusAppliedEvent`).
  void Construct(std::vector<std::shared_ptr<Events::EventsManager>> eventsManager);

  /// Sets the unit's damage receiver; the damage-receiver linker calls it when enabled.
  /// A receiver that is a scene component is held by its weak handle.
  void SetLink(Combat::IDamageReceiver* damageReceiver);
  /// The same, as the unit's damage-receiver linker hands it over.
  void SetLink(Combat::IDamageReceiver& damageReceiver) override { SetLink(&damageReceiver); }
  void SetStatusesController(StatusesController* controller) { _statusesController = Engine::ComponentHandle<StatusesController>(controller); }

  /// Waits one frame, so that the linker has set the receiver, then listens to it.
  void OnEnable() override;
  void OnDisable() override;

  void OnDamageReceivedHandler(const std::shared_ptr<Combat::AttackData>& attackData);

  /// Reads or writes "_statusesController".
  void Serialize(Engine::JsonArchive& archive) override;

 private:
  Combat::IDamageReceiver* GetDamageReceiver() const;
  Engine::Task<> SubscribeNextFrame();
  void Unsubscribe();

  Engine::ComponentHandle<StatusesController> _statusesController;
  Combat::IDamageReceiver* _damageReceiver = nullptr;  // not owned
  Engine::ComponentHandle<Engine::Component> _damageReceiverComponent;  // set when the receiver is a component
  bool _isComponent = false;
  Combat::IDamageReceiver* _subscribedTo = nullptr;
  Engine::SubscriptionToken _token;
  std::shared_ptr<Events::EventsManager> _eventsManager;
};

}  // namespace Implementations::Status
