/*
 * Turns a status into operations on the linked `AttributesController`, with an immunity check in
 * front. Applying by id looks the data up in the manager, passes it to the overload that adds one
 * operation per entry, and then starts the temporary immunity the id triggers. That check reads
 * the permanent list and the active groups, which `Update` counts down, so one application can
 * block later ones until its group runs out.
 */
#include "Status/Specifics/StatusesController.h"

#include <algorithm>

#include "Engine/Serialization/JsonArchive.h"
#include "Engine/Time/Time.h"
#include "Status/Basics/StatusData.h"
#include "Status/Basics/StatusesManager.h"
#include "Status/Specifics/AttributesController.h"

namespace Implementations::Status {

void StatusesController::SetAttributesController(AttributesController* controller) {
  _attributesController = Engine::ComponentHandle<AttributesController>(controller);
}

namespace {
bool Holds(const std::vector<std::string>& ids, const std::string& id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }
}  // namespace

void StatusesController::Construct(StatusesManager& statusesManager) { _statusesManager = &statusesManager; }

void StatusesController::ApplyStatus(const std::string& statusId, const Fundamentals::IAttributable* attributesOrigin) {
  if (IsImmuneToStatus(statusId) || _statusesManager == nullptr) return;
  const std::shared_ptr<StatusData> status = _statusesManager->GetStatusData(statusId);
  if (!status) return;
  ApplyStatus(*status, attributesOrigin);
  // Comes after the apply because the overload checks immunity again: a group that lists the same
  // id as applied and as immune would otherwise block the very application that triggers it.
  AddTemporaryImmunity(statusId);
}

void StatusesController::ApplyStatus(const StatusData& statusData, const Fundamentals::IAttributable* attributesOrigin) {
  if (IsImmuneToStatus(statusData.Id())) return;
  AttributesController* controller = _attributesController.Get();
  if (controller == nullptr) return;
  // A copy: applying an entry may reach code that edits the status.
  const auto entries = statusData.AttributeDatas();
  for (const auto& entry : entries) {
    if (!entry) continue;
    controller->AddOperationInfo(entry->GetOperationInfo(statusData.Id(), statusData.IsRefreshDuration(), attributesOrigin));
    if (_attributesController.Get() == nullptr) return;  // the object went away meanwhile
  }
}

void StatusesController::RemoveStatus(const std::string& statusId) {
  if (AttributesController* controller = _attributesController.Get()) controller->RemoveOperationInfo(statusId);
}

const TemporaryImmuneStatusData* StatusesController::FindGroup(const std::string& groupName) const {
  for (const auto& group : _temporaryImmuneStatuses)
    if (group.groupName == groupName) return &group;
  return nullptr;
}

bool StatusesController::IsImmuneToStatus(const std::string& statusId) const {
  if (Holds(_immuneStatuses, statusId)) return true;
  // An active entry holds just a name and the seconds left, so the blocked ids are looked up in
  // the authored group; a name with no such group blocks nothing.
  for (const auto& [groupName, remaining] : _activeTemporaryImmune) {
    const TemporaryImmuneStatusData* group = FindGroup(groupName);
    if (group != nullptr && Holds(group->immuneStatuses, statusId)) return true;
  }
  return false;
}

void StatusesController::AddTemporaryImmunity(const std::string& appliedStatus) {
  for (const auto& group : _temporaryImmuneStatuses) {
    if (!Holds(group.appliedStatuses, appliedStatus)) continue;
    // A group already running is set back to its full duration, not extended: with an
    // `immuneDuration` of 5 and 2 seconds left it returns to 5, not 7. This also keeps one active
    // entry per group name.
    for (auto& [groupName, remaining] : _activeTemporaryImmune) {
      if (groupName == group.groupName) {
        remaining = group.immuneDuration;
        return;
      }
    }
    _activeTemporaryImmune.emplace_back(group.groupName, group.immuneDuration);
    return;
  }
}

void StatusesController::UpdateImmunities() {
  const float delta = Engine::Time::DeltaTime();
  // Walks from the last entry down so that an erase shifts only entries already counted this
  // frame; going forward, the one after an erased entry would miss its countdown. With three
  // entries, erasing index 1 moves index 2 into its place and the walk goes on at 0.
  for (std::size_t i = _activeTemporaryImmune.size(); i-- > 0;) {
    _activeTemporaryImmune[i].second -= delta;
    if (_activeTemporaryImmune[i].second <= 0.0f)
      _activeTemporaryImmune.erase(_activeTemporaryImmune.begin() + static_cast<std::ptrdiff_t>(i));
  }
}

void StatusesController::Update() { UpdateImmunities(); }

void StatusesController::Serialize(Engine::JsonArchive& archive) {
  archive.Field("_attributesController", _attributesController);
  archive.Field("_immuneStatuses", _immuneStatuses);
  archive.Field("_temporaryImmuneStatuses", _temporaryImmuneStatuses);
}

}  // namespace Implementations::Status
