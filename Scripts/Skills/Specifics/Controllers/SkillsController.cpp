/*
 * Applies skill levels to the running game, either when a merge is reported or for all held levels
 * at once. `ApplySkill` looks up the definition named by the level: unit data spawns or reuses a
 * companion, a specialization changes the player's ranged weapon, and a skill event is fired
 * afterwards. `_spawnedSkills` and `_appliedSpecs` tell a first application from a repeat, which
 * gets the level's statuses but no new scaling. Units are kept as handles and resolved again after
 * each wait, because they may be destroyed meanwhile.
 */
#include "Skills/Specifics/Controllers/SkillsController.h"

#include <algorithm>
#include <exception>

#include "Combat/Specifics/Attributes/DeviceAttribute.h"
#include "Combat/Specifics/Attributes/GameplayReferences.h"
#include "Combat/Specifics/Devices/RangedWeaponDevice.h"
#include "Combat/Specifics/Devices/UsableDevice.h"
#include "Engine/Content/ObjectReferences.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Engine/Tasks/Waits.h"
#include "Events/Specifics/GameEvents.h"
#include "Fundamentals/Specifics/Attributes/SkillScaleStatusIdAttribute.h"
#include "Fundamentals/Specifics/Tags/AttributeModelTags.h"
#include "Game/Basics/Constants.h"
#include "Skills/Specifics/Attributes/SkillIdAttribute.h"
#include "Status/Basics/ImposedStatusesAttribute.h"
#include "Status/Specifics/StatusesController.h"
#include "Vocabulary/Attributes/CharacteristicNumbers.h"
#include "Vocabulary/Attributes/SupportTypeAttribute.h"
#include "Vocabulary/Attributes/UnitTypeAttribute.h"
#include "Vocabulary/Tags/EquipmentsTags.h"
#include "Vocabulary/Tags/GameplayTags.h"

namespace Implementations::Skills {

using Fundamentals::StaticsTag;
using Gameplay::VariablesTag;

namespace {

// The flag picks the tag to read: true for the `StatusesTag` list of a specialization, false for
// the `StaticsTag` list of a merge level. A missing list comes back empty, so callers can loop
// without a check.
std::vector<std::string> ImposedStatuses(const Fundamentals::IAttributable& from, bool statusesTag) {
  const auto list = statusesTag ? from.GetAttribute<Gameplay::StatusesTag, Status::ImposedStatusesAttribute>()
                                : from.GetAttribute<StaticsTag, Status::ImposedStatusesAttribute>();
  return list ? list->Value() : std::vector<std::string>();
}

/// Statuses on a weapon go through the weapon's own statuses controller.
void ApplyToDevice(Combat::Device& device, const std::string& statusId, const Fundamentals::IAttributable* origin) {
  // A usable device takes the status itself; another device needs a `StatusesController` on its
  // game object. With neither, the status is dropped with a warning and the caller carries on.
  if (auto* usable = dynamic_cast<Combat::UsableDevice*>(&device)) {
    usable->ApplyStatus(statusId, origin);
    return;
  }
  if (auto* statuses = device.GetGameObject().GetComponent<Status::StatusesController>()) {
    statuses->ApplyStatus(statusId, origin);
    return;
  }
  Engine::Log::Warning("{}: the weapon has no StatusesController, so the status \"{}\" is not applied",
                       device.GetGameObject().Name(), statusId);
}

/// Sets the holder's `VariablesTag` `SkillDamageScaleMultiplierAttribute` to `scale`
/// (added when missing), then applies the level's scale status with `origin`.
template <class Apply>
void ScaleStatus(Fundamentals::IAttributable& holder, const UpgradeGameplayData& level, float scale, Apply apply) {
  const auto statusId = level.GetAttribute<StaticsTag, Fundamentals::SkillScaleStatusIdAttribute>();
  // A level without a scale status leaves the holder entirely alone: the multiplier is neither
  // added nor changed.
  if (!statusId) return;
  auto multiplier = holder.GetAttribute<VariablesTag, Equipments::SkillDamageScaleMultiplierAttribute>();
  if (!multiplier) {
    multiplier = std::make_shared<Equipments::SkillDamageScaleMultiplierAttribute>();
    holder.AddAttribute<VariablesTag, Equipments::SkillDamageScaleMultiplierAttribute>(nullptr, multiplier);
  }
  // The multiplier is stored before the status is applied, so a status that reads it on
  // application finds the new scale.
  multiplier->SetMaxValue(scale);
  multiplier->SetValue(scale);
  apply(statusId->Value());
}

// Returns null both when the slot attribute is missing and when its handle no longer resolves, so
// callers need one check for either case.
Combat::Device* DeviceOf(const Fundamentals::IAttributable& unit, bool second) {
  if (second) {
    const auto slot = unit.GetAttribute<VariablesTag, Combat::SecondDeviceAttribute>();
    return slot ? slot->Value().Get() : nullptr;
  }
  const auto slot = unit.GetAttribute<VariablesTag, Combat::MainDeviceAttribute>();
  return slot ? slot->Value().Get() : nullptr;
}

}  // namespace

void SkillsController::Construct(Data::DataManager& dataManager, SkillsManager& skillsManager,
                                 UpgradeGameplayManager& upgradeGameplayManager,
                                 std::vector<std::shared_ptr<ISkillsScale>> stats,
                                 std::vector<std::shared_ptr<ISupportsUpgrades>> supportsUpgrades,
                                 std::vector<std::shared_ptr<Events::EventsManager>> eventsManager) {
  // The last bus in the list is used, whereas the scale and support upgrades come from the front.
  // Each list may be empty: without a bus no event is fired, without stats the scale is 1, and
  // without support upgrades that step is skipped.
  _eventsManager = eventsManager.empty() ? nullptr : eventsManager.back();
  _skillsManager = &skillsManager;
  _upgradeGameplayManager = &upgradeGameplayManager;
  _statsManager = stats.empty() ? nullptr : stats.front();
  _supportsUpgradeManager = supportsUpgrades.empty() ? nullptr : supportsUpgrades.front();
  SetPlayer(dataManager.GetData<Units::Unit>(
      Game::Constants::Player, Data::DataUpdateHandler<Units::Unit>(*this, &SkillsController::OnPlayerHandler)));
  // An `OnEnable` that ran before construction had no merge manager and returned without
  // subscribing; this call makes up for it.
  if (IsActiveAndEnabled()) OnEnable();
}

void SkillsController::OnEnable() {
  // Both records are cleared before the guard, so enabling makes the next application of each
  // skill count as its first.
  _spawnedSkills.clear();
  _appliedSpecs.clear();
  if (_upgradeGameplayManager == nullptr || _subscribed) return;
  _mergedToken =
      _upgradeGameplayManager->OnMerged.Subscribe([this](const std::string& key) { OnSkillMergedHandler(key); });
  _subscribed = true;
}

void SkillsController::OnDisable() {
  // `_subscribed` is set only after the merge manager was found, so the pointer needs no check of
  // its own below.
  if (!_subscribed) return;
  _upgradeGameplayManager->OnMerged.Unsubscribe(_mergedToken);
  _subscribed = false;
}

void SkillsController::OnSkillMergedHandler(const std::string& key) {
  // Detached, since a unit skill may have to wait for its unit while the merge event returns at
  // once.
  ApplySkill(_upgradeGameplayManager->GetCurrentMergeData(key, true)).Forget();
}

void SkillsController::ApplyInitialSkills() {
  if (_upgradeGameplayManager == nullptr) return;
  // Each level runs as its own task, so a skill waiting for its unit does not hold up the others.
  for (const auto& level : _upgradeGameplayManager->GetCurrentUpgradeDatas()) ApplySkill(level).Forget();
}

Units::Unit* SkillsController::SpawnedSkill(const std::string& skillId) const {
  // Null covers a skill that never spawned a unit as well as one whose unit has since been
  // destroyed.
  const auto found = _spawnedSkills.find(skillId);
  return found == _spawnedSkills.end() ? nullptr : found->second.Get();
}

Engine::Task<> SkillsController::ApplySkill(std::shared_ptr<UpgradeGameplayData> level) {
  if (!level || _skillsManager == nullptr) co_return;
  const auto idAttribute = level->GetAttribute<StaticsTag, SkillIdAttribute>();
  const std::string skillId = idAttribute ? idAttribute->Value() : std::string();
  const auto definition = _skillsManager->GetSkillData(skillId);
  // The definition's type decides the path. A definition that is neither unit data nor a
  // specialization ends the task without an event.
  if (auto unitData = std::dynamic_pointer_cast<Units::UnitData>(definition)) {
    try {
      co_await HandleUnitSkill(skillId, std::move(unitData), level);
    } catch (const std::exception& failure) {
      // A failed spawn ends this skill alone: it is logged, no event is fired, and other skills
      // run in their own tasks.
      Engine::Log::Warning("{}: the skill \"{}\" spawned no unit: {}", GetGameObject().Name(), skillId, failure.what());
      co_return;
    }
  } else if (const auto specialization = std::dynamic_pointer_cast<SpecializationData>(definition)) {
    HandleSpecializationSkill(skillId, *specialization, *level);
  } else {
    co_return;
  }
  if (!_eventsManager) co_return;
  Events::SkillAppliedEvent applied{skillId, level->Level()};
  // Unit name and damage are filled in only when a live unit is found for the skill; otherwise the
  // event carries the id and level, with the other fields at their defaults.
  if (const Units::Unit* unit = SpawnedSkill(skillId)) {
    applied.Unit = unit->GetGameObject().Name();
    if (const auto damage = unit->GetAttribute<Equipments::CharacteristicsTag, Equipments::DamageAttribute>())
      applied.Damage = damage->Value();
  }
  _eventsManager->Fire(applied);
}

// Creates the companion on first use, or again when the remembered one is gone. Scaling belongs to
// creation, while the level's statuses are applied on every call. For example, the first level
// spawns, scales and adds its statuses; the next merge finds the unit alive and only adds the
// statuses of the new level.
Engine::Task<> SkillsController::HandleUnitSkill(std::string skillId, std::shared_ptr<Units::UnitData> unitData,
                                                 std::shared_ptr<UpgradeGameplayData> level) {
  Engine::ComponentHandle<Units::Unit> unit;
  if (const auto found = _spawnedSkills.find(skillId); found != _spawnedSkills.end() && found->second.IsValid()) {
    unit = found->second;
  } else {
    Turrets::PlayerUnitsController* controller = _unitsController.Get();
    if (controller == nullptr) throw std::runtime_error("no player units controller is set on the skills controller");
    // Taken before the await, so the check after it does not have to ask the component itself.
    const auto alive = DestroyCancellationToken();
    unit = co_await controller->CreateUnit(unitData);
    if (alive.IsCancellationRequested()) co_return;
    _spawnedSkills[skillId] = unit;
    const auto type = unitData->GetAttribute<StaticsTag, Units::UnitTypeAttribute>();
    if (Units::Unit* live = unit.Get()) {
      // Supports get the meta upgrade and a reduced scale that also reaches their devices; other
      // units get the full scale on the unit alone.
      if (type && Fundamentals::IsInstance<Units::SupportTypeAttribute>(*type)) {
        if (_supportsUpgradeManager) _supportsUpgradeManager->ApplyMetaUpgradeStatus(*live, *unitData);
        // Not awaited, because it may wait several frames for the main device while the level's
        // statuses below go ahead.
        ApplySupportSkillScaleStatus(level, unit).Forget();
      } else {
        ApplySkillScaleStatus(*level, *live, SkillsScale());
      }
    }
  }
  // New and reused units meet here, so the handle is resolved once more; a unit already gone ends
  // the work without an error.
  Units::Unit* live = unit.Get();
  if (live == nullptr) co_return;
  ApplyStatusesToUnit(*live, *level);
  ApplyStatusesToDevices(*live, *unitData, *level);
}

// Without a stats manager the scale is neutral.
float SkillsController::SkillsScale() const { return _statsManager ? _statsManager->GetSkillsScale() : 1.0f; }

void SkillsController::ApplySkillScaleStatus(const UpgradeGameplayData& level, Units::Unit& unit, float scale) {
  // The unit is both the holder of the multiplier and the origin of the status.
  ScaleStatus(unit, level, scale, [&](const std::string& statusId) { unit.ApplyStatus(statusId, &unit); });
}

Engine::Task<> SkillsController::ApplySupportSkillScaleStatus(std::shared_ptr<UpgradeGameplayData> level,
                                                              Engine::ComponentHandle<Units::Unit> unit) {
  const auto statusId = level->GetAttribute<StaticsTag, Fundamentals::SkillScaleStatusIdAttribute>();
  if (!statusId || !unit.IsValid()) co_return;
  // Supports receive half of the bonus above 1: a skills scale of 1.5 gives (1.5 - 1) * 0.5 + 1 =
  // 1.25, and a scale of 1 stays 1.
  const float scale = (SkillsScale() - 1.0f) * 0.5f + 1.0f;
  ApplySkillScaleStatus(*level, *unit.Get(), scale);
  // The main device may not be in its slot yet when the unit spawns. Validity is tested first
  // because the device lookup dereferences the unit, and it also ends the wait for a unit that is
  // destroyed before getting a device.
  co_await Engine::WaitUntil([unit] { return !unit.IsValid() || DeviceOf(*unit.Get(), false) != nullptr; },
                             DestroyCancellationToken());
  Units::Unit* live = unit.Get();
  if (live == nullptr) co_return;
  // Main device first, then the second; an empty slot or a device that is not usable is skipped.
  // The devices get only the status, with the unit as origin, as the multiplier was set on the
  // unit.
  for (const bool second : {false, true})
    if (auto* device = dynamic_cast<Combat::UsableDevice*>(DeviceOf(*live, second)))
      ApplyToDevice(*device, statusId->Value(), live);
}

void SkillsController::ApplyStatusesToUnit(Units::Unit& unit, const UpgradeGameplayData& level) {
  // The merge level itself is the origin of these statuses, unlike the scale status, whose origin
  // is the unit.
  for (const std::string& statusId : ImposedStatuses(level, false)) unit.ApplyStatus(statusId, &level);
}

void SkillsController::ApplyStatusesToDevices(Units::Unit& unit, const Units::UnitData& unitData,
                                              const UpgradeGameplayData& level) {
  const auto type = unitData.GetAttribute<StaticsTag, Units::UnitTypeAttribute>();
  // Only supports pass the level's statuses on to their devices; for other unit types they stay on
  // the unit.
  if (!type || !Fundamentals::IsInstance<Units::SupportTypeAttribute>(*type)) return;
  const std::vector<std::string> statuses = ImposedStatuses(level, false);
  // The origin here is the unit's data, not the merge level used for the unit itself.
  for (const bool second : {false, true})
    if (auto* device = dynamic_cast<Combat::UsableDevice*>(DeviceOf(unit, second)))
      for (const std::string& statusId : statuses) ApplyToDevice(*device, statusId, &unitData);
}

// Works on the ranged weapon the player holds now. The first application adds the specialization's
// own statuses and scales the weapon; later ones add just the statuses of the new merge level.
void SkillsController::HandleSpecializationSkill(const std::string& skillId, const SpecializationData& specialization,
                                                 const UpgradeGameplayData& level) {
  Combat::RangedWeaponDevice* weapon = nullptr;
  if (const Units::Unit* player = _player.Get()) {
    const Combat::DeviceAttribute exemplar;
    // The cast leaves `weapon` null when the held device is not a ranged weapon, the same result
    // as having no player or no device.
    if (const auto held = player->GetAttribute<VariablesTag, Combat::DeviceAttribute>(nullptr, &exemplar))
      weapon = dynamic_cast<Combat::RangedWeaponDevice*>(held->Value().Get());
  }
  // A repeat stops here, so the specialization's own statuses and the scale status are not applied
  // a second time.
  if (std::find(_appliedSpecs.begin(), _appliedSpecs.end(), skillId) != _appliedSpecs.end()) {
    if (weapon != nullptr)
      for (const std::string& statusId : ImposedStatuses(level, false)) ApplyToDevice(*weapon, statusId, &level);
    return;
  }
  _appliedSpecs.push_back(skillId);
  if (weapon == nullptr) return;
  for (const std::string& statusId : ImposedStatuses(specialization, true))
    ApplyToDevice(*weapon, statusId, &specialization);
  // The multiplier is kept on the weapon rather than on the player, and the weapon is the origin
  // of its own scale status.
  ScaleStatus(*weapon, level, SkillsScale(),
              [&](const std::string& statusId) { ApplyToDevice(*weapon, statusId, weapon); });
}

void SkillsController::Serialize(Engine::JsonArchive& archive) {
  Component::Serialize(archive);
  // An unset controller shows up only when a unit has to be created: `HandleUnitSkill` throws and
  // `ApplySkill` logs the failure. Specializations do not use it.
  archive.Field("_unitsController", _unitsController);
}

}  // namespace Implementations::Skills
