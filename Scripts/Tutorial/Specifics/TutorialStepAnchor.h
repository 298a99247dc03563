#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/BasesOf.h"
#include "Engine/Injection/Injectable.h"
#include "Engine/Scene/Component.h"
#include "Engine/Tasks/Task.h"
#include "Tutorial/Basics/ITutorialStepAnchor.h"
#include "Tutorial/Basics/ITutorialStepBehavior.h"

namespace Engine {
class Resolver;
}

namespace Implementations::Tutorial {

class TutorialManager;

/// The scene side of one tutorial step: registered with the tutorial while enabled (once
/// injected), it plays its behaviours in list order when its step becomes current and
/// deactivates them when the step completes. `Complete` reports the step; the tutorial
/// ignores it unless the step is current. Disabling unregisters without deactivating, but
/// a step left current when its anchor is disabled or unloaded has its behaviours
/// released (`ITutorialStepBehavior::Release`), so nothing like a stopped time scale
/// outlives the anchor; an anchor hidden by its own step's behaviours keeps their effect.
/// Content: "_id" (the step id), "_tutorialStepBehaviors" (list of step behaviours).
class TutorialStepAnchor : public Engine::Component,
                           public ITutorialStepAnchor,
                           public Engine::Injectable<TutorialStepAnchor> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Tutorial.TutorialStepAnchor, Game";
  using RegisteredBases = Engine::BasesOf<TutorialStepAnchor, Engine::Component>;

  /// Injects every behaviour in list order and stores the tutorial.
  void Construct(TutorialManager& tutorialManager, Engine::Resolver& resolver);

  const std::string& Id() const override { return _id; }
  bool IsActive() const { return _isActive; }
  bool IsConstructed() const { return _isConstructed; }
  void SetId(std::string id) { _id = std::move(id); }
  void AddBehavior(std::shared_ptr<ITutorialStepBehavior> behavior) { _tutorialStepBehaviors.push_back(std::move(behavior)); }
  const std::vector<std::shared_ptr<ITutorialStepBehavior>>& Behaviors() const { return _tutorialStepBehaviors; }

  /// Activates every behaviour, in list order.
  void Activate() override;
  /// Deactivates every behaviour, in list order.
  void Deactivate() override;
  /// Reports the anchor's step complete.
  void Complete();

  void OnEnable() override;
  void OnDisable() override;
  void Serialize(Engine::JsonArchive& archive) override;

 protected:
  TutorialManager* Manager() const { return _tutorialManager; }
  /// Called right after the anchor registers and right before it unregisters.
  virtual void OnRegistered() {}
  virtual void OnUnregistering() {}

 private:
  Engine::Task<> RegisterWhenConstructed();
  void Register();

  std::string _id;
  std::vector<std::shared_ptr<ITutorialStepBehavior>> _tutorialStepBehaviors;
  TutorialManager* _tutorialManager = nullptr;
  bool _isActive = false;
  bool _isConstructed = false;
  bool _isRegistered = false;
  bool _behaviorsActive = false;  // activated and not yet deactivated
  bool _activating = false;       // inside its own activation pass
};

}  // namespace Implementations::Tutorial
