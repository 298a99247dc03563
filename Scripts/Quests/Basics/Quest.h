#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Conditions/Basics/Condition.h"
#include "Engine/Core/Event.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Fundamentals/Basics/Attributable.h"

namespace Engine {
class Resolver;
}

namespace Implementations::Quests {

class QuestData;

/// One player's run through a quest: activated once every activation condition has been
/// satisfied, then completed once every completion condition has been. Its attributes are
/// copies of the data's id and condition attributes (each holding its own condition copy),
/// so progress never touches the authored asset.
///
/// Restarts: the saved state (`CaptureState`) keeps only the two flags and each condition's
/// state; conditions are rebuilt from the data and the state laid over them. A condition
/// restored as satisfied no longer reports, so it is not waited for: a stage whose
/// conditions were all satisfied before the restart is passed when the quest starts.
class Quest : public Fundamentals::Attributable {
 public:
  Engine::Event<Quest&> OnActivated;
  Engine::Event<Quest&> OnCompleted;
  /// A condition of the quest was satisfied or changed what it shows (progress to save).
  Engine::Event<Quest&> OnProgressChanged;

  /// An empty quest.
  Quest() = default;
  /// Copies of the data's id attribute, then of each activation and each completion
  /// condition attribute, in the data's order.
  explicit Quest(const QuestData& data);
  ~Quest() override;
  Quest(const Quest&) = delete;
  Quest& operator=(const Quest&) = delete;

  std::string Id() const;
  bool IsActivated() const { return _isActivated; }
  bool IsCompleted() const { return _isCompleted; }
  std::vector<std::shared_ptr<Conditions::Condition>> ActivateConditions() const;
  std::vector<std::shared_ptr<Conditions::Condition>> CompleteConditions() const;

  /// Has the container inject every condition and builds the pending lists.
  void Construct(Engine::Resolver& resolver);
  /// Starts the current stage (nothing for a completed quest). A stage without any
  /// condition is never passed: a quest without activation conditions stays unactivated.
  void Initialize();

  /// {"$type", "_isActivated", "_isCompleted", "_activateConditions", "_completeConditions"}.
  Engine::Json CaptureState() const;
  /// Lays a saved state over the rebuilt quest, before `Construct`; conditions by position.
  /// A member of the wrong kind fails with `JsonError` naming `file`.
  void ApplyState(const Engine::Json& state, const std::string& file);

 private:
  struct Watch {
    std::shared_ptr<Conditions::Condition> condition;
    Engine::SubscriptionToken satisfied;
    Engine::SubscriptionToken changed;
  };

  void StartActivation();
  void StartCompletion();
  /// Subscribes and initialises the conditions of `pending` that were not satisfied before;
  /// returns false when every one of them was (the stage is passed already).
  bool Watch(std::vector<struct Watch>& pending, bool activation);
  void HandleSatisfied(Conditions::Condition& condition, bool activation);
  void FinishActivation();
  void FinishCompletion();
  static void Unwatch(struct Watch& watch);

  bool _isActivated = false;
  bool _isCompleted = false;
  bool _constructed = false;
  std::vector<struct Watch> _conditionsToActivate;
  std::vector<struct Watch> _conditionsToComplete;
};

}  // namespace Implementations::Quests
