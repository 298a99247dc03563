/*
 * Keeps one queue entry per unpassed sequence, holding its current step, and moves it on as steps
 * are completed. `Initialize` loads the passed ids from the database, fills the queue and
 * activates the anchors of each first step. `CompleteTutorialStep` then advances an entry or,
 * after the last step, removes it and saves the passed list. Anchors and event handlers can call
 * back into the manager while it works, so the queue is updated before they are told of a new
 * step, and lists are copied before being walked.
 */
#include "Tutorial/Basics/TutorialManager.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "Database/Basics/DatabaseManager.h"
#include "Engine/Core/Log.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Engine/Serialization/JsonError.h"
#include "Engine/Tasks/Waits.h"
#include "GameplayUI/Specifics/TutorialScreen.h"
#include "Tutorial/Basics/ITutorialStepAnchor.h"
#include "UI/Basics/IUiManager.h"

namespace Implementations::Tutorial {

void TutorialManager::Construct(std::shared_ptr<TutorialConfig> tutorialConfig, Database::DatabaseManager& databaseManager,
                                std::shared_ptr<UI::IUiManager> uiManager) {
  // A null configuration becomes an empty one, which passes `Validate` and queues nothing, so the
  // other methods need no null test for it.
  _tutorialConfig = tutorialConfig ? std::move(tutorialConfig) : std::make_shared<TutorialConfig>();
  _databaseManager = &databaseManager;
  _uiManager = std::move(uiManager);
}

void TutorialManager::Initialize() {
  if (const std::string fault = _tutorialConfig->Validate(); !fault.empty())
    throw std::runtime_error("The tutorial configuration is not sound: " + fault);
  // Must run before the loop, which skips sequences by looking them up in the loaded list.
  LoadRecord();
  bool anyUnpassed = false;
  for (const auto& sequence : _tutorialConfig->TutorialSequences()) {
    if (IsTutorialSequenceCompleted(sequence->Id())) continue;
    anyUnpassed = true;
    // `Validate` has refused stepless sequences, so a first step exists.
    const std::string& first = sequence->TutorialSteps().front();
    // Queued before its anchors are activated, so an anchor that completes the step at once finds
    // the entry.
    _tutorialStepsQueue.emplace_back(sequence, first);
    Engine::Log::Info("Tutorial sequence '{}' starts at step '{}'", sequence->Id(), first);
    PassAnchors(first, true);
  }
  if (!anyUnpassed) return;
  _lifetime.Begin();
  CreateTutorialScreen(_lifetime.Token()).Forget();
}

// Ends the lifetime whose token the delayed tutorial screen waits on.
void TutorialManager::Dispose() { _lifetime.End(); }

void TutorialManager::LoadRecord() {
  const std::string& key = _tutorialConfig->TutorialDatabaseKey();
  if (key.empty() || !_databaseManager || !_databaseManager->Contain(key)) return;
  const std::optional<std::string> text = _databaseManager->TryReceive(key);
  if (!text) return;
  try {
    const Engine::Json record = Engine::ParseJson(*text, key);
    if (record.is_null()) return;
    // Both a bare array and an object holding "$values" are accepted. A null in either place means
    // that nothing has been passed.
    const Engine::Json* values = &record;
    if (record.is_object()) {
      auto found = record.find("$values");
      if (found == record.end()) throw Engine::JsonError(key, "$", "an object with \"$values\"");
      values = &*found;
    }
    if (values->is_null()) return;
    if (!values->is_array()) throw Engine::JsonError(key, "$.$values", "an array of sequence ids");
    // Collected apart first, so a bad element halfway through leaves the passed list untouched.
    std::vector<std::string> passed;
    for (std::size_t i = 0; i < values->size(); ++i) {
      if (!(*values)[i].is_string())
        throw Engine::JsonError(key, "$.$values[" + std::to_string(i) + "]", "a sequence id as a string");
      passed.push_back((*values)[i].get<std::string>());
    }
    _passedTutorialSequence.insert(_passedTutorialSequence.end(), passed.begin(), passed.end());
  } catch (const Engine::JsonError& error) {
    _databaseManager->KeepAside(key, error.what());
  }
}

void TutorialManager::ReceivePassedTutorialSequencesToDatabase() {
  const std::string& key = _tutorialConfig->TutorialDatabaseKey();
  if (key.empty() || !_databaseManager) return;
  // The whole list is written each time, not just the newest id, because the record under the key
  // is replaced as one value.
  Engine::Json record = Engine::Json::object();
  record["$type"] = kRecordType;
  record["$values"] = Engine::Json::array();
  for (const std::string& id : _passedTutorialSequence) record["$values"].push_back(id);
  _databaseManager->ProvideImmediatly(key, record.dump());
}

Engine::Task<> TutorialManager::CreateTutorialScreen(Engine::CancellationToken token) {
  for (int frame = 0; frame < kTutorialScreenDelayFrames; ++frame)
    co_await Engine::NextFrame(Engine::FramePhase::Update, token);
  if (!_uiManager) co_return;
  co_await _uiManager->ShowUiElement<GameplayUI::TutorialScreen>(kTutorialScreenLayer);
}

bool TutorialManager::IsTutorialSequenceCompleted(const std::string& sequenceId) const {
  return std::find(_passedTutorialSequence.begin(), _passedTutorialSequence.end(), sequenceId) !=
         _passedTutorialSequence.end();
}

bool TutorialManager::IsTutorialStepCompleted(const std::string& sequenceId, const std::string& stepId) const {
  if (IsTutorialSequenceCompleted(sequenceId)) return true;
  const Entry* entry = GetActiveTutorialSequence(sequenceId);
  if (!entry) throw std::invalid_argument("Unknown sequence: [" + sequenceId + "]");
  const std::vector<std::string>& steps = entry->first->TutorialSteps();
  // An id the sequence does not list is refused even though the walk below would stop at
  // the current step first and answer false.
  if (std::find(steps.begin(), steps.end(), stepId) != steps.end()) {
    // The walk meets either the current step or the asked one first. With steps a, b, c and b
    // current, a answers true, b answers false, and c answers false because b is reached before
    // it.
    for (const std::string& step : steps) {
      if (step == entry->second) return false;
      if (step == stepId) return true;
    }
  }
  throw std::invalid_argument("Unknown step id [" + stepId + "] of sequence [" + sequenceId + "]!");
}

std::string TutorialManager::CurrentStep(const std::string& sequenceId) const {
  const Entry* entry = GetActiveTutorialSequence(sequenceId);
  return entry ? entry->second : std::string();
}

void TutorialManager::CompleteTutorialStep(const std::string& stepId) {
  Entry* entry = GetActiveTutorialSequenceByStep(stepId);
  if (!entry) return;
  // Holds the sequence by its own pointer, because erasing its entry below would leave `entry`
  // dangling.
  const std::shared_ptr<TutorialSequence> sequence = entry->first;
  const std::string next = sequence->GetNextStep(stepId);
  if (!next.empty()) {
    // Moved on before any anchor is called, since an anchor may complete another step and change
    // the queue. `entry` must not be used after the first `PassAnchors`.
    entry->second = next;
    Engine::Log::Info("Tutorial step '{}' of sequence '{}' completed; next step '{}'", stepId, sequence->Id(), next);
    PassAnchors(stepId, false);
    PassAnchors(next, true);
    OnStepCompleted.Raise(stepId);
    return;
  }
  PassAnchors(stepId, false);
  std::erase_if(_tutorialStepsQueue, [&](const Entry& queued) { return queued.first == sequence; });
  // Recorded before the events are raised, so conditions listening to them find the sequence
  // passed when they check.
  _passedTutorialSequence.push_back(sequence->Id());
  Engine::Log::Info("Tutorial step '{}' of sequence '{}' completed; the sequence is passed", stepId, sequence->Id());
  OnStepCompleted.Raise(stepId);
  OnSequenceCompleted.Raise(sequence->Id());
  ReceivePassedTutorialSequencesToDatabase();
}

void TutorialManager::RegisterTutorialAnchor(ITutorialStepAnchor& anchor) {
  if (std::find(_tutorialStepAnchors.begin(), _tutorialStepAnchors.end(), &anchor) != _tutorialStepAnchors.end()) return;
  _tutorialStepAnchors.push_back(&anchor);
  // Copied: an activation may complete the step and change the queue.
  const std::vector<Entry> queue = _tutorialStepsQueue;
  // An anchor that appears after its step became current catches up here, since the pass for that
  // step has already run.
  for (const Entry& entry : queue)
    if (entry.second == anchor.Id()) anchor.Activate();
}

void TutorialManager::UnregisterTutorialAnchor(ITutorialStepAnchor& anchor) {
  std::erase(_tutorialStepAnchors, &anchor);
}

// The pointer is into the queue's storage and holds only until the queue next changes. When two
// sequences share a current step, the earlier one is returned and the other stays where it is.
TutorialManager::Entry* TutorialManager::GetActiveTutorialSequenceByStep(const std::string& stepId) {
  for (Entry& entry : _tutorialStepsQueue)
    if (entry.second == stepId) return &entry;
  return nullptr;
}

const TutorialManager::Entry* TutorialManager::GetActiveTutorialSequence(const std::string& sequenceId) const {
  for (const Entry& entry : _tutorialStepsQueue)
    if (entry.first->Id() == sequenceId) return &entry;
  return nullptr;
}

void TutorialManager::PassAnchors(const std::string& stepId, bool activate) {
  const std::vector<ITutorialStepAnchor*> snapshot = _tutorialStepAnchors;
  for (ITutorialStepAnchor* anchor : snapshot) {
    // An earlier anchor's call may have unregistered this one, and perhaps destroyed it, so its
    // presence is tested before the pointer is used. Anchors registered during the pass are not in
    // the snapshot; `RegisterTutorialAnchor` activates those itself.
    if (std::find(_tutorialStepAnchors.begin(), _tutorialStepAnchors.end(), anchor) == _tutorialStepAnchors.end()) continue;
    if (anchor->Id() != stepId) continue;
    if (activate) anchor->Activate();
    else anchor->Deactivate();
  }
}

}  // namespace Implementations::Tutorial
