#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Engine/Core/Registered.h"
#include "Engine/Injection/Injectable.h"
#include "Engine/Scene/Component.h"
#include "Engine/Content/ObjectReferences.h"
#include "Engine/Scene/ComponentHandle.h"
#include "Fundamentals/Basics/IAttributable.h"
#include "Status/Basics/TemporaryImmuneStatusData.h"

namespace Implementations::Status {

class AttributesController;
class StatusData;
class StatusesManager;

/// Applies and removes statuses by id on one unit or weapon, through the
/// object's `AttributesController`, and keeps its permanent and temporary immunities.
class StatusesController : public Engine::Registered<StatusesController, Engine::Component>,
                           public Engine::Injectable<StatusesController> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Status.StatusesController, Game";

  void Construct(StatusesManager& statusesManager);

  /// Applies the status unless the object is immune to it, then starts the
  /// temporary immunity it triggers. An unknown id applies and starts nothing.
  /// Operations that take values from the origin read them there (it may be null).
  void ApplyStatus(const std::string& statusId, const Fundamentals::IAttributable* attributesOrigin);
  /// Applies the given status unless immune; starts no temporary immunity.
  void ApplyStatus(const StatusData& statusData, const Fundamentals::IAttributable* attributesOrigin);
  /// Removes, from every stack, the first held operation with the status id.
  void RemoveStatus(const std::string& statusId);

  bool IsImmuneToStatus(const std::string& statusId) const;
  /// Starts (or restarts) the first group whose applied statuses hold the id.
  void AddTemporaryImmunity(const std::string& appliedStatus);
  /// Counts the active groups down by the frame's scaled time step.
  void UpdateImmunities();

  /// The active groups with their remaining seconds, in the order they started.
  const std::vector<std::pair<std::string, float>>& ActiveTemporaryImmune() const { return _activeTemporaryImmune; }

  // Authoring and tests.
  void SetAttributesController(AttributesController* controller);
  std::vector<std::string>& ImmuneStatuses() { return _immuneStatuses; }
  std::vector<TemporaryImmuneStatusData>& TemporaryImmuneStatuses() { return _temporaryImmuneStatuses; }

  void Update() override;
  /// Reads or writes "_attributesController", "_immuneStatuses" and "_temporaryImmuneStatuses".
  void Serialize(Engine::JsonArchive& archive) override;

 private:
  const TemporaryImmuneStatusData* FindGroup(const std::string& groupName) const;

  Engine::ComponentHandle<AttributesController> _attributesController;
  std::vector<std::string> _immuneStatuses;
  std::vector<TemporaryImmuneStatusData> _temporaryImmuneStatuses;
  std::vector<std::pair<std::string, float>> _activeTemporaryImmune;
  StatusesManager* _statusesManager = nullptr;  // lives for the whole run
};

}  // namespace Implementations::Status
