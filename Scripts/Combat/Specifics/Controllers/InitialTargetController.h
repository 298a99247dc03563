#pragma once

#include <string_view>

#include "Combat/Specifics/Controllers/SimpleTargetController.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Registered.h"
#include "Engine/Injection/Injectable.h"
#include "Events/Basics/EventsManager.h"

namespace Implementations::Combat {

/// Takes the first visible target (priority honoured) within `_detectionRadius` and
/// then stops scanning, so it keeps that target; a lost game clears it. A held target
/// that dies or is pooled is dropped and scanning resumes, so the unit never aims at
/// a dead or recycled object.
///
/// Content: the base's fields and "_detectionRadius" (metres).
class InitialTargetController : public Engine::Registered<InitialTargetController, SimpleTargetController>,
                                public Engine::Injectable<InitialTargetController> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Combat.InitialTargetController, Game";

  InitialTargetController() = default;

  /// Keeps the event bus; listens to `GameLostEvent` while enabled.
  void Construct(Events::EventsManager& eventsManager);

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void FindTarget() override;

  /// Metres.
  void SetDetectionRadius(float metres) { _detectionRadius = metres; }

  void Serialize(Engine::JsonArchive& archive) override;

 private:
  void Subscribe();
  void Unsubscribe();

  float _detectionRadius = 0.0f;
  Events::EventsManager* _eventsManager = nullptr;  // the run's bus, set by Construct
  Engine::SubscriptionToken _gameLostToken;
};

}  // namespace Implementations::Combat
