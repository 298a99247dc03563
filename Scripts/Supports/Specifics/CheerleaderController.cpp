/*
 * Drives one unit's device use through attributes: each frame that passes the checks in Update
 * adds a UseEffectAttribute to the unit, and nothing here calls the device directly. OnEnable and
 * OnDisable pair the two subscriptions that keep the death flag current. The device slot is looked
 * up a frame after Awake, so the first updates may find no slot and do nothing.
 */
#include "Supports/Specifics/CheerleaderController.h"

#include "Combat/Specifics/Attributes/DeviceAttribute.h"
#include "Combat/Specifics/Devices/Device.h"
#include "Engine/Content/ObjectReferences.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Engine/Tasks/Waits.h"
#include "Gameplay/Basics/GameplayManager.h"
#include "Supports/Specifics/Detail/SupportSteps.h"
#include "Units/Basics/UnitsManager.h"
#include "Units/Specifics/Components/Unit.h"
#include "Vocabulary/Attributes/GameplayMarkers.h"
#include "Vocabulary/Tags/GameplayTags.h"

namespace Implementations::Supports {

using Gameplay::EffectsTag;
using Gameplay::VariablesTag;

void CheerleaderController::Construct(Units::UnitsManager& unitsManager, Gameplay::GameplayManager& gameplayManager) {
  _unitsManager = &unitsManager;
  _gameplayManager = &gameplayManager;
}

Fundamentals::IAttributable* CheerleaderController::UnitObject() const {
  return dynamic_cast<Fundamentals::IAttributable*>(_unit.Get());
}

void CheerleaderController::Awake() { CacheAfterOneFrame(DestroyCancellationToken()).Forget(); }

Engine::Task<> CheerleaderController::CacheAfterOneFrame(Engine::CancellationToken token) {
  // The wait ends with this component's destruction, not with disabling, so a disable during that
  // frame does not lose the lookup.
  co_await Engine::NextFrame(Engine::FramePhase::Update, token);
  // Resolved after the wait, because the handle may have lost its unit in the meantime.
  Fundamentals::IAttributable* unit = UnitObject();
  if (unit == nullptr) co_return;
  const Combat::DeviceAttribute exemplar;
  _deviceAttribute = unit->GetAttribute<VariablesTag, Combat::DeviceAttribute>(nullptr, &exemplar);
  Detail::ReapplyDefinition(unit, _unitsManager);
}

void CheerleaderController::OnEnable() {
  Fundamentals::IAttributable* unit = UnitObject();
  if (unit == nullptr) return;
  _addedToken = unit->OnAttributeAdded.Subscribe([this](const auto& tag, const auto& attribute) {
    if (Detail::IsDeathMarker(tag, attribute)) _isDead = true;
  });
  _removedToken = unit->OnAttributeRemoved.Subscribe([this](const auto& tag, const auto& attribute) {
    if (Detail::IsDeathMarker(tag, attribute)) _isDead = false;
  });
}

void CheerleaderController::OnDisable() {
  if (Fundamentals::IAttributable* unit = UnitObject()) {
    unit->OnAttributeAdded.Unsubscribe(_addedToken);
    unit->OnAttributeRemoved.Unsubscribe(_removedToken);
  }
  // Once unsubscribed, a removed death marker goes unheard; a flag left true would keep her idle
  // after the next enabling.
  _isDead = false;
}

void CheerleaderController::Update() {
  if (_isDead || _gameplayManager == nullptr || !_gameplayManager->IsGameplayStateActive()) return;
  BuffUnits();
}

void CheerleaderController::BuffUnits() {
  // The slot can be missing, or present with no device in it; both mean no request this frame.
  if (!_deviceAttribute || _deviceAttribute->Value().Get() == nullptr) return;
  if (Fundamentals::IAttributable* unit = UnitObject()) unit->AddAttribute<EffectsTag, Combat::UseEffectAttribute>();
}

void CheerleaderController::Serialize(Engine::JsonArchive& archive) { archive.Field("_unit", _unit); }

}  // namespace Implementations::Supports
