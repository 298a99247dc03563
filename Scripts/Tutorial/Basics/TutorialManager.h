#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Injection/IDisposable.h"
#include "Engine/Injection/IInitializable.h"
#include "Engine/Tasks/ScopedCancellation.h"
#include "Engine/Tasks/Task.h"
#include "Tutorial/Basics/TutorialConfig.h"
#include "UI/Basics/ITutorialProgress.h"

namespace Implementations::Database {
class DatabaseManager;
}
namespace Implementations::UI {
class IUiManager;
}

namespace Implementations::Tutorial {

class ITutorialStepAnchor;

/// The run-wide tutorial: for every sequence not yet passed, its current step. Anchors of
/// the current step are activated; completing the current step moves its sequence on,
/// deactivating the completed step's anchors before activating the next step's, then
/// raising `OnStepCompleted`. Completing the last step marks the sequence passed, raises
/// `OnStepCompleted` and `OnSequenceCompleted` (their handlers already see it passed) and
/// writes the passed list at once. Only the passed list is saved: a sequence left half
/// done starts again at its first step. Each completed step is logged.
///
/// Record: under `TutorialDatabaseKey`, {"$type": "<list of strings>", "$values": [ids]}.
/// An unreadable record is kept aside (the log names it) and the tutorial starts afresh.
class TutorialManager : public Engine::IInitializable, public Engine::IDisposable, public UI::ITutorialProgress {
 public:
  static constexpr int kTutorialScreenLayer = 9;
  static constexpr int kTutorialScreenDelayFrames = 5;
  static constexpr const char* kRecordType =
      "System.Collections.Generic.List`1[[System.String, System.Private.CoreLib]], System.Private.CoreLib";

  Engine::Event<const std::string&> OnStepCompleted;      ///< the completed step's id
  Engine::Event<const std::string&> OnSequenceCompleted;  ///< the passed sequence's id

  void Construct(std::shared_ptr<TutorialConfig> tutorialConfig, Database::DatabaseManager& databaseManager,
                 std::shared_ptr<UI::IUiManager> uiManager);
  /// Loads the record, queues every unpassed sequence at its first step (activating the
  /// anchors already registered for it) and, when one is queued, shows the tutorial screen
  /// on layer 9 five frames later. Throws on an unsound configuration.
  void Initialize() override;
  void Dispose() override;

  bool IsAnyTutorialActive() const { return !_tutorialStepsQueue.empty(); }
  bool IsTutorialSequenceCompleted(const std::string& sequenceId) const override;
  /// True for any step of a passed sequence and for a step before its sequence's current
  /// step. Throws std::invalid_argument "Unknown sequence: [id]" or
  /// "Unknown step id [step] of sequence [id]!" for ids it cannot place.
  bool IsTutorialStepCompleted(const std::string& sequenceId, const std::string& stepId) const;
  /// Completes the step when it is the current step of an active sequence (the first in
  /// configuration order); otherwise does nothing.
  void CompleteTutorialStep(const std::string& stepId);
  /// Adds the anchor once and activates it for every active sequence whose current step it serves.
  void RegisterTutorialAnchor(ITutorialStepAnchor& anchor);
  /// Removes the anchor; calls nothing on it.
  void UnregisterTutorialAnchor(ITutorialStepAnchor& anchor);

  /// The current step of an active sequence, or "" when the sequence is not active.
  std::string CurrentStep(const std::string& sequenceId) const;
  const std::vector<std::string>& PassedTutorialSequences() const { return _passedTutorialSequence; }

 private:
  using Entry = std::pair<std::shared_ptr<TutorialSequence>, std::string>;

  void LoadRecord();
  void ReceivePassedTutorialSequencesToDatabase();
  Engine::Task<> CreateTutorialScreen(Engine::CancellationToken token);
  Entry* GetActiveTutorialSequenceByStep(const std::string& stepId);
  const Entry* GetActiveTutorialSequence(const std::string& sequenceId) const;
  // Calls `Activate` or `Deactivate` on the anchors of `stepId` registered when the pass
  // begins and still registered when their turn comes.
  void PassAnchors(const std::string& stepId, bool activate);

  std::shared_ptr<TutorialConfig> _tutorialConfig;
  Database::DatabaseManager* _databaseManager = nullptr;
  std::shared_ptr<UI::IUiManager> _uiManager;
  std::vector<std::string> _passedTutorialSequence;
  std::vector<Entry> _tutorialStepsQueue;  // in configuration order
  std::vector<ITutorialStepAnchor*> _tutorialStepAnchors;
  Engine::ScopedCancellation _lifetime;
};

}  // namespace Implementations::Tutorial
